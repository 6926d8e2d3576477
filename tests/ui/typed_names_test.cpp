// Names the player typed, wherever the game shows them: as typed, never as
// markup, and never wider than their window.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTimer>
#include <string>

#include "core/main_windows.h"
#include "platform/form_parts.h"
#include "platform/qt_dialogs.h"
#include "products/release_dates_windows.h"
#include "sales/campaigns_windows.h"
#include "sales/distribution_windows.h"
#include "sales/web_pages_windows.h"
#include "support/ui_session.h"

using namespace quarnel;

namespace {

// A finished product, not yet distributed, under the given name.
void finishedProduct(GameState& s, const std::string& name) {
    s.projName[0] = name;
    s.projDoneDay[0] = 0;
    s.projQuality[0] = 5;
}

// The text a message box shows for `text`, and whether it reads it as plain text.
std::pair<QString, Qt::TextFormat> messageBoxShowing(const std::string& text) {
    // The box is looked for from a zero-delay timer queued before message() is called, so it can
    // only run once an event loop is turning while the box is up; clicking Ok is what lets
    // message() return.
    QtDialogs dialogs;
    // AutoText is only the starting value, so a run that finds no box cannot pass the PlainText
    // check.
    std::pair<QString, Qt::TextFormat> seen{QString(), Qt::AutoText};
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                seen = {box->text(), box->textFormat()};
                box->button(QMessageBox::Ok)->click();
                return;
            }
    });
    dialogs.message(text);
    return seen;
}

}  // namespace

TEST(TypedNames, MarkupIsShownAsTyped) {
    // Tags and a bare ampersand. Read as rich text, the tags would turn into formatting and drop
    // out of the shown string, so comparing against the raw string proves they were kept as
    // characters.
    const std::string name = "<b>X</b> & <i>Co</i>";
    const QString shown = QString::fromStdString(name);

    const auto [boxText, boxFormat] = messageBoxShowing(name + " will be made!");
    EXPECT_EQ(boxText, shown + " will be made!");
    EXPECT_EQ(boxFormat, Qt::PlainText);

    test::TestSession t;
    auto* main = new FrmMainGame(*t);
    t->adopt(main);
    main->showCompanyName("<b>X</b>");
    EXPECT_EQ(main->lblcompanyname->text(), "<b>X</b>");
    EXPECT_EQ(main->lblcompanyname->textFormat(), Qt::PlainText);

    // The same markup name is now given to the product, so the distribution list and the
    // release-date list both have to show it unchanged.
    finishedProduct(t.state(), name);
    auto* distribute = t->show<FrmDistribute>(WindowId::FrmDistribute);
    EXPECT_EQ(distribute->cbosoftware->itemText(0), shown);
    auto* dates = t->show<FrmReleaseDate>(WindowId::FrmReleaseDate);
    ASSERT_GE(dates->List1->count(), 1);
    EXPECT_TRUE(dates->List1->item(0)->text().contains(shown));
}

TEST(TypedNames, LongNamesKeepTheirWindowsSize) {
    const struct {
        const char* what;
        std::string name;
    } cases[] = {
        {"forty letters", std::string(40, 'W')},
        {"ten thousand letters", std::string(10000, 'W')},
        {"ten thousand without breaks", std::string(5000, 'a') + std::string(5000, 'W')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestSession t;
        finishedProduct(t.state(), "Short");
        // The width with a short name is the yardstick that each long name is held to below.
        const int usualWidth = t->show<FrmDistribute>(WindowId::FrmDistribute)->sizeHint().width();
        t->find<FrmDistribute>(WindowId::FrmDistribute)->close();
        // Deferred deletes are flushed so the closed window is really gone before show() builds
        // the window again around the long name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        finishedProduct(t.state(), c.name);
        auto* distribute = t->show<FrmDistribute>(WindowId::FrmDistribute);
        QCoreApplication::processEvents();
        // A small slack of 60 pixels over the short-name width is allowed. A ten-thousand-letter
        // name that stretched the window would exceed it by far.
        EXPECT_LE(distribute->width(), usualWidth + 60);
        EXPECT_TRUE(distribute->rect().contains(distribute->Command1->geometry()));
        // The cut-down item keeps the whole name in its tooltip. For the ten-thousand-letter case
        // that length is 10000.
        EXPECT_EQ(distribute->cbosoftware->itemData(0, Qt::ToolTipRole).toString().size(),
                  static_cast<qsizetype>(c.name.size()));

        auto* dates = t->show<FrmReleaseDate>(WindowId::FrmReleaseDate);
        QCoreApplication::processEvents();
        EXPECT_EQ(dates->width(), 420);
        EXPECT_TRUE(dates->List1->item(0)->toolTip().contains(QString::fromStdString(c.name)));

        auto* main = new FrmMainGame(*t);
        t->adopt(main);
        main->showCompanyName(QString::fromStdString(c.name));
        const NameLabel* label = main->lblcompanyname;
        EXPECT_EQ(label->text(), QString::fromStdString(c.name));
        // text() keeps the whole name, but the string actually drawn (shownText) has to fit in the
        // label's width.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->shownText()), label->width());
        EXPECT_EQ(label->toolTip().size(), static_cast<qsizetype>(c.name.size()));
    }
}

TEST(TypedNames, TheCampaignAndWebListsCutLongProductNamesAndShowThemWhole) {
    test::TestSession t;
    GameState& s = t.state();
    // Three hundred wide letters is far wider than the 420-pixel window, so the list entries have
    // to be cut to fit.
    const QString name = QString(300, 'W');
    s.projName[0] = name.toStdString();
    s.hasWebSpace = true;
    s.hasWebAccount = true;
    s.webSpaceMB = 10;

    auto* market = t->show<FrmMarketProduct>(WindowId::FrmMarketProduct);
    QCoreApplication::processEvents();
    EXPECT_EQ(market->width(), 420);
    ASSERT_EQ(market->Combo1->count(), 1);
    EXPECT_EQ(market->Combo1->itemText(0), "Market " + name);
    EXPECT_EQ(market->Combo1->itemData(0, Qt::ToolTipRole).toString(), "Market " + name);
    EXPECT_EQ(market->Combo1->view()->textElideMode(), Qt::ElideRight);
    // An index of -1 means nothing is picked when the window opens, so the placeholder shows
    // instead of a long entry.
    EXPECT_EQ(market->Combo1->currentIndex(), -1);
    EXPECT_TRUE(market->rect().contains(market->Combo1->geometry()));

    auto* web = t->show<FrmMakeWebPage>(WindowId::FrmMakeWebPage);
    QCoreApplication::processEvents();
    EXPECT_EQ(web->width(), 460);
    ASSERT_EQ(web->Combo1->count(), 7);  // six company pages, then the product's page
    EXPECT_EQ(web->Combo1->itemData(6, Qt::ToolTipRole).toString(), "Make Page For " + name);
    // Entries that do not carry the product name get a tooltip too.
    EXPECT_EQ(web->Combo1->itemData(0, Qt::ToolTipRole).toString(), "Make Home Page");
    ASSERT_EQ(web->Combo2->count(), 1);
    EXPECT_EQ(web->Combo2->itemData(0, Qt::ToolTipRole).toString(),
              "Make Demo For " + name + " (requires EXE support)");
    for (QComboBox* list : {web->Combo1, web->Combo2}) {
        EXPECT_EQ(list->view()->textElideMode(), Qt::ElideRight);
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_TRUE(web->rect().contains(list->geometry()));
    }
}

TEST(TypedNames, LineBreaksAreDroppedFromOneLineFields) {
    QWidget parent;
    QLineEdit* field = lineField("txtname", &parent);
    const std::pair<QString, QString> cases[] = {
        {"Zeta\r\nSoft", "ZetaSoft"},
        {"One\nTwo\rThree", "OneTwoThree"},
        {QString("A") + QChar(0x2028) + "B" + QChar(0x2029) + "C" + QChar(0x85), "ABC"},
        {"Plain name", "Plain name"},
    };
    for (const auto& [typed, kept] : cases) {
        field->clear();
        field->insert(typed);  // as typing or pasting does
        // The typed text is printed when a case fails, so it is clear which break survived.
        EXPECT_EQ(field->text(), kept) << typed.toStdString();
    }
}

TEST(TypedNames, ChineseJapaneseKoreanAndEmojiHaveAFont) {
    // The install script brings the fonts; without them these names show as empty boxes.
    const std::pair<const char*, char32_t> letters[] = {
        {"Chinese", U'\u6f22'}, {"Japanese", U'\u304b'}, {"Korean", U'\ud55c'}, {"emoji", U'\U0001F600'}};
    const QStringList families = QFontDatabase::families();
    for (const auto& [script, letter] : letters) {
        bool covered = false;
        // Any installed family that has a glyph for the letter counts. Every family is tried, with
        // no early stop.
        for (const QString& family : families)
            if (QRawFont::fromFont(QFont(family)).supportsCharacter(letter)) covered = true;
        EXPECT_TRUE(covered) << script;
    }
}
