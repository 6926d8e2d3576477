// Enter and Esc in the game's windows, and Tab in the order the controls are
// seen: the window kit's keys on a form of its own, then every window of the
// factory table and the two set-up windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "app/window_factories.h"
#include "core/help_windows.h"
#include "core/main_windows.h"
#include "core/startup_windows.h"
#include "platform/form_parts.h"
#include "platform/hyperlink_label.h"
#include "support/new_game.h"
#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

namespace {

// Keys go to the active window, as they do when the player has clicked it.
void bringUp(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
}

// A key pressed where the window's focus is.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

// A form made with the kit: a line, a text box, a button of its own and the Cancel/OK row.
struct KitForm {
    QWidget window;
    QLineEdit* line = nullptr;
    QPlainTextEdit* notes = nullptr;
    QPushButton* other = nullptr;
    CancelOkRow row;
    int ok = 0, cancel = 0, others = 0;

    KitForm() {
        auto* layout = new QVBoxLayout(&window);
        line = lineField("line", &window);
        layout->addWidget(line);
        notes = new QPlainTextEdit(&window);
        layout->addWidget(notes);
        other = namedButton("other", "Other", &window);
        layout->addWidget(other);
        row = cancelOkRow(&window, layout, "cancel", "Cancel", "ok", "OK");
        QObject::connect(row.ok, &QPushButton::clicked, [this] { ++ok; });
        QObject::connect(row.cancel, &QPushButton::clicked, [this] { ++cancel; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++others; });
        bringUp(&window);
    }
};

}  // namespace

TEST(FormKeys, EnterPressesOkAndEscPressesCancel) {
    KitForm f;
    EXPECT_EQ(mainButton(&f.window), f.row.ok);
    EXPECT_TRUE(f.row.ok->isDefault());
    EXPECT_FALSE(f.row.cancel->isDefault());
    EXPECT_FALSE(f.other->isDefault());

    f.line->setFocus();
    press(&f.window, Qt::Key_Return);
    EXPECT_EQ(f.ok, 1);
    press(&f.window, Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's Enter
    EXPECT_EQ(f.ok, 2);
    EXPECT_EQ(f.cancel, 0);
    EXPECT_TRUE(f.window.isVisible());

    press(&f.window, Qt::Key_Escape);
    EXPECT_EQ(f.cancel, 1);
    EXPECT_EQ(f.ok, 2);
    EXPECT_FALSE(f.window.isVisible());
}

TEST(FormKeys, EnterStaysWithTheControlThatWantsIt) {
    KitForm f;
    // A text box being typed in gets its new line.
    f.notes->setFocus();
    QTest::keyClicks(f.notes, "one");
    press(&f.window, Qt::Key_Return);
    QTest::keyClicks(f.notes, "two");
    EXPECT_EQ(f.notes->toPlainText(), "one\ntwo");
    EXPECT_EQ(f.ok, 0);
    // One that cannot be typed in does not.
    f.notes->setReadOnly(true);
    press(&f.window, Qt::Key_Return);
    EXPECT_EQ(f.ok, 1);

    // A button with the focus is the one pressed.
    f.other->setFocus();
    press(&f.window, Qt::Key_Return);
    EXPECT_EQ(f.others, 1);
    EXPECT_EQ(f.ok, 1);

    // A greyed-out OK takes no Enter, a greyed-out Cancel no Esc.
    f.line->setFocus();
    f.row.ok->setEnabled(false);
    f.row.cancel->setEnabled(false);
    press(&f.window, Qt::Key_Return);
    press(&f.window, Qt::Key_Escape);
    EXPECT_EQ(f.ok, 1);
    EXPECT_EQ(f.cancel, 0);
    EXPECT_TRUE(f.window.isVisible());
}

TEST(FormKeys, TheMainButtonMovesAndEscWithoutAButtonCloses) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QPushButton* first = namedButton("first", "First", &window);
    QPushButton* second = namedButton("second", "Second", &window);
    layout->addWidget(first);
    layout->addWidget(second);
    int pressedFirst = 0, pressedSecond = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++pressedFirst; });
    QObject::connect(second, &QPushButton::clicked, [&] { ++pressedSecond; });
    setMainButton(&window, first);
    setMainButton(&window, second);
    EXPECT_FALSE(first->isDefault());
    EXPECT_TRUE(second->isDefault());
    EXPECT_EQ(mainButton(&window), second);
    bringUp(&window);
    window.setFocus();

    // No Esc yet: the window stays.
    press(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());

    press(&window, Qt::Key_Return);
    EXPECT_EQ(pressedFirst, 0);
    EXPECT_EQ(pressedSecond, 1);

    setEscapeButton(&window, nullptr);
    press(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(pressedFirst + pressedSecond, 1);
}

namespace {

// The button Enter presses in each window, and whether Esc closes it.
struct WindowKeys {
    WindowId id;
    const char* mainButton;  // nullptr: the window has no button
    bool escCloses = true;
};

const WindowKeys kWindowKeys[] = {
    // Closing the verdict ends the program, so Esc leaves it open.
    {WindowId::FrmWinLoss, "Command1", false},
    // Esc is its Cancel, greyed out while the score is being sent: the window waits for the mail program.
    {WindowId::FrmEmailHighScore, "Command1"},
    {WindowId::FrmHireProgrammer, "Command1"},
    {WindowId::FrmHireArtists, "Command1"},
    {WindowId::FrmHireSoundMakers, "Command1"},
    {WindowId::FrmHireMarketing, "Command1"},
    {WindowId::FrmHireVP, "Command1"},
    {WindowId::FrmHireAccountant, "Command1"},
    {WindowId::FrmHireReceptionist, "Command1"},
    {WindowId::FrmHireAdvisor, "Command1"},
    {WindowId::FrmHireTesters, "Command1"},
    {WindowId::FrmBuyOffices, "Command1"},
    {WindowId::FrmFire, "Command1"},
    {WindowId::FrmTrain, "Command1"},
    {WindowId::FrmHaveYourSelf, "Command1"},
    {WindowId::FrmLearnProduct, "Command1"},
    {WindowId::FrmOrderVPTo, "Command1"},
    {WindowId::FrmRecepAttitude, "Command1"},
    {WindowId::FrmAdvisorTips, "Command1"},
    {WindowId::FrmSetMBudget, "Command1"},
    {WindowId::FrmEmployeeCount, "Command1"},
    {WindowId::FrmCreateSoftware, "Command1"},
    {WindowId::FrmProject, "Command1"},
    {WindowId::FrmBuySoftware, "Command1"},  // until another line is chosen in
    {WindowId::FrmTestApp, "Command1"},
    {WindowId::FrmGetTest, "Command1"},
    {WindowId::FrmReleaseDate, "Command1"},
    {WindowId::FrmDistribute, "Command1"},
    {WindowId::FrmMarketProduct, "Command1"},
    {WindowId::FrmSignUpWeb, "Command1"},
    {WindowId::FrmMakeWebPage, "Command3"},
    {WindowId::FrmAdvertise, "Command1"},
    {WindowId::FrmAffiliate, "Command1"},
    {WindowId::FrmGoPublic, "Command1"},
    {WindowId::FrmGetStats, "Command1"},
    {WindowId::FrmStatement, "Command1"},
    {WindowId::FrmBudget, "Command2"},
    {WindowId::FrmContent, "Command1"},
    {WindowId::frmAbout, "cmdOK"},
    {WindowId::FrmHistory, nullptr},
    {WindowId::FrmHallOfFame, "Command1"},
    {WindowId::FrmProducts, "Command1"},
    {WindowId::FrmHelpViewer, "Command1"},
};

const WindowKeys* keysOf(WindowId id) {
    for (const WindowKeys& keys : kWindowKeys)
        if (keys.id == id) return &keys;
    return nullptr;
}

std::string describe(const QWidget* w) {
    return w->metaObject()->className() + std::string(" ") + w->objectName().toStdString();
}

// The controls Tab visits, in the order it visits them.
std::vector<QWidget*> tabChain(QWidget* window) {
    std::vector<QWidget*> chain;
    QWidget* w = window->nextInFocusChain();
    for (int step = 0; w != window && step < 1000; ++step, w = w->nextInFocusChain()) {
        if (w->window() != window || w->focusProxy()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window)) chain.push_back(w);
    }
    return chain;
}

QRect placeIn(const QWidget* window, const QWidget* w) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// True when `a` is read before `b`: above it, or beside it on the left.
bool readBefore(const QRect& a, const QRect& b) {
    if (a.bottom() < b.top()) return true;
    if (b.bottom() < a.top()) return false;
    return a.right() < b.left();
}

// Tab goes top to bottom, left to right.
void expectTabInReadingOrder(QWidget* window) {
    const std::vector<QWidget*> chain = tabChain(window);
    std::string order;
    for (const QWidget* w : chain) order += " " + w->objectName().toStdString();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const QRect before = placeIn(window, chain[i - 1]);
        const QRect after = placeIn(window, chain[i]);
        EXPECT_FALSE(readBefore(after, before))
            << "Tab goes from " << describe(chain[i - 1]) << " to " << describe(chain[i])
            << ", which is seen before it; Tab's order:" << order;
    }
}

std::vector<QPushButton*> defaultButtons(const QWidget* window) {
    std::vector<QPushButton*> found;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isDefault()) found.push_back(button);
    return found;
}

}  // namespace

TEST(FormKeys, EveryWindowHasItsMainButtonEscAndTabInOrder) {
    const WindowFactories& factories = windowFactories();
    int walked = 0;
    for (const WindowEntry& entry : kWindows) {
        if (!factories[static_cast<std::size_t>(entry.id)]) continue;
        SCOPED_TRACE(std::string(entry.name));
        test::TestSession t;
        t.state().hasWebSpace = true;  // else the web products window opens the account window too
        QPointer<QWidget> window = t->show(entry.id);
        ASSERT_FALSE(window.isNull());
        bringUp(window);
        ++walked;

        const WindowKeys* keys = keysOf(entry.id);
        const std::vector<QPushButton*> defaults = defaultButtons(window);
        if (!keys) {
            // A window not listed above still has one default button and closes with Esc.
            EXPECT_EQ(defaults.size(), 1u) << "one main button, drawn as the default: setMainButton wires it";
        } else if (keys->mainButton) {
            auto* main = window->findChild<QPushButton*>(keys->mainButton);
            ASSERT_NE(main, nullptr);
            EXPECT_TRUE(main->isDefault());
            EXPECT_EQ(defaults, std::vector<QPushButton*>{main});
        } else {
            EXPECT_TRUE(window->findChildren<QPushButton*>().isEmpty());
        }

        expectTabInReadingOrder(window);

        press(window, Qt::Key_Escape);
        if (!keys || keys->escCloses) {
            EXPECT_TRUE(closedAndGone(window))
                << "Esc closes the window: setEscapeButton (platform/form_parts.h) wires it";
        } else {
            EXPECT_FALSE(closedAndGone(window)) << "Esc leaves the window open";
            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(t.programEnded);
        }
    }
    EXPECT_GE(walked, static_cast<int>(std::size(kWindowKeys)));
}

namespace {

// The set-up windows of a new game, the first one active.
struct NewGame : test::NewGame {
    NewGame() { bringUp(registration); }
};

}  // namespace

TEST(FormKeys, EnterGoesThroughBothSetUpWindowsAndEscLeavesThem) {
    NewGame g;
    EXPECT_EQ(defaultButtons(g.registration), std::vector<QPushButton*>{g.registration->Command2});
    expectTabInReadingOrder(g.registration);
    const std::vector<QWidget*> chain = tabChain(g.registration);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(), g.registration->txtname);
    EXPECT_EQ(chain.back(), g.registration->Command2);

    // Esc would end the program: it does nothing here.
    g.registration->txtcompanyname->setFocus();
    press(g.registration, Qt::Key_Escape);
    EXPECT_TRUE(g.registration->isVisible());
    EXPECT_FALSE(g.t.programEnded);

    g.registration->txtcompanyname->selectAll();
    QTest::keyClicks(g.registration->txtcompanyname, "Keyed Soft");
    press(g.registration, Qt::Key_Return);
    EXPECT_TRUE(g.t.dialogs->shown.empty());
    EXPECT_FALSE(g.registration->isVisible());
    ASSERT_TRUE(g.options()->isVisible());
    EXPECT_EQ(g.main->lblcompanyname->text(), "Keyed Soft®");

    bringUp(g.options());
    EXPECT_EQ(defaultButtons(g.options()), std::vector<QPushButton*>{g.options()->Command1});
    expectTabInReadingOrder(g.options());
    g.options()->cbodiff->setFocus();
    press(g.options(), Qt::Key_Escape);
    EXPECT_TRUE(g.options()->isVisible());
    EXPECT_FALSE(g.t.programEnded);
    press(g.options(), Qt::Key_Return);
    EXPECT_FALSE(g.options()->isVisible());
    EXPECT_EQ(g.t.state().options.companyName, "Keyed Soft");
    EXPECT_TRUE(g.main->isEnabled());
    EXPECT_TRUE(g.main->Timer1->isActive());
}

TEST(FormKeys, EnterOnTheHelpLinkOpensItInsteadOfPressingOk) {
    test::TestSession t;
    QPointer<QWidget> window = t->show(WindowId::FrmContent);
    auto* contents = qobject_cast<FrmContent*>(window.data());
    ASSERT_NE(contents, nullptr);
    int opened = 0;
    contents->csHyperlink1->setOpener([&](const QUrl&) {
        ++opened;
        return true;
    });
    bringUp(contents);
    contents->csHyperlink1->setFocus();
    press(contents, Qt::Key_Return);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(closedAndGone(window));

    contents->Command1->setFocus();
    press(contents, Qt::Key_Return);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(closedAndGone(window));
}
