/*
 * Checks the Buy Software window. It has four combo lists, each with a placeholder prompt and a
 * description label, and five buttons. Choosing an item fills that line's description. Buying
 * charges cash, records the tool, writes a statement line, shows a thank-you box and closes the
 * shop. A refused purchase keeps the shop open. Owned tools are marked, and Enter buys from the
 * list that has focus.
 */
#include "products/software_shop_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;
using quarnel::test::ScriptedDialogs;

TEST(FrmBuySoftware, ControlsCarryTheirNames) {
    test::TestSession t;
    auto* w = t->show<FrmBuySoftware>(WindowId::FrmBuySoftware);
    EXPECT_EQ(w->objectName(), "FrmBuySoftware");
    EXPECT_EQ(w->windowTitle(), "Buy Software");
    const struct {
        const char* list;
        int entries;
        const char* prompt;
        const char* description;
    } lines[] = {
        {"cbopgm", 5, "--Programming Software--", "lbldescription1"},
        {"cboImage", 4, "--Image Software--", "lbldescription2"},
        {"cboSound", 3, "--Sound Software--", "Label6"},
        {"cboSecurity", 2, "--Security Systems--", "Label9"},
    };
    // Each list starts with no item selected (index -1), so its placeholder prompt shows and its
    // description is empty.
    for (const auto& line : lines) {
        SCOPED_TRACE(line.list);
        auto* list = w->findChild<QComboBox*>(line.list);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), line.entries);
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(list->placeholderText(), line.prompt);
        auto* description = w->findChild<QLabel*>(line.description);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->text(), "");
    }
    const struct {
        const char* name;
        const char* text;
    } buttons[] = {{"Command1", "Get Software"},
                   {"Command2", "Get It"},
                   {"Command3", "Puchase"},
                   {"Command4", "I Need It!"},
                   {"Command5", "Cancel"}};
    for (const auto& b : buttons) {
        auto* button = w->findChild<QPushButton*>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.text);
    }
    EXPECT_EQ(w->cbopgm->itemText(4), "C++");
    EXPECT_EQ(w->cboSecurity->itemText(1), "Virus Detection Version 4 Professional Edition");
}

TEST(FrmBuySoftware, SelectingShowsTheDescriptionAndBuyingClosesTheShop) {
    test::TestSession t;
    t.state().cash.set(5000);
    auto* w = t->show<FrmBuySoftware>(WindowId::FrmBuySoftware);
    QPointer<QWidget> window = w;

    // Index 4 of the programming list is C++. Only that line's description is filled, so the image
    // description stays empty.
    w->cbopgm->setCurrentIndex(4);
    EXPECT_TRUE(w->lbldescription1->text().startsWith("The C++ language is an extremely powerful"));
    EXPECT_TRUE(w->lbldescription1->text().endsWith("Price: $1995 and $400/mo. Quality: +6   Time: +4"));
    EXPECT_EQ(w->lbldescription2->text(), "");

    w->Command1->click();
    EXPECT_EQ(t.state().pgmToolName, "C++");
    EXPECT_EQ(t.state().pgmToolTime.num(), 8);
    // Cash drops by the $1995 price: 5000 minus 1995 is 3005.
    EXPECT_EQ(t.state().cash.value(), 3005);
    // The purchase adds one statement line ending in CR LF.
    EXPECT_EQ(t.state().statementText, " Software Purchase: ($1995)\r\n");
    EXPECT_EQ(t.dialogs->texts(),
              std::vector<std::string>{"Thank you for purchasing software from Zevuvuva Veva VezUvarO"});
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmBuySoftware, ArtWithoutAProgrammingToolKeepsTheShopOpen) {
    test::TestSession t;
    t.state().cash.set(5000);
    auto* w = t->show<FrmBuySoftware>(WindowId::FrmBuySoftware);
    QPointer<QWidget> window = w;

    // Command2 buys from the image line. With no programming tool it is refused with a message,
    // nothing is recorded and the shop stays open.
    w->cboImage->setCurrentIndex(3);
    w->Command2->click();
    EXPECT_EQ(t.dialogs->texts(),
              std::vector<std::string>{"Sorry, you need to buy programming software first."});
    EXPECT_EQ(t.state().artToolName, "");
    EXPECT_FALSE(closedAndGone(window));
    EXPECT_TRUE(w->isVisible());
}

TEST(FrmBuySoftware, CancelBuysNothing) {
    test::TestSession t;
    t.state().cash.set(5000);
    auto* w = t->show<FrmBuySoftware>(WindowId::FrmBuySoftware);
    QPointer<QWidget> window = w;
    w->cboSound->setCurrentIndex(2);
    // Cancel closes the shop with the sound item still selected: nothing is bought and no box is
    // shown.
    w->Command5->click();
    EXPECT_TRUE(closedAndGone(window));
    EXPECT_EQ(t.state().soundToolName, "");
    EXPECT_EQ(t.state().cash.value(), 5000);
    EXPECT_TRUE(t.dialogs->shown.empty());
}

TEST(FrmBuySoftware, OpensByName) {
    test::TestSession t;
    EXPECT_TRUE(openWindowByName(*t, "FrmBuySoftware"));
    EXPECT_NE(t->find<FrmBuySoftware>(WindowId::FrmBuySoftware), nullptr);
}

TEST(FrmBuySoftware, OwnedToolsAreMarkedAndAnotherStillBuys) {
    test::TestSession t;
    t.state().cash.set(5000);
    // The two earlier purchases use their own ScriptedDialogs, so their thank-you boxes stay out
    // of t.dialogs, which later holds only the C++ purchase.
    ScriptedDialogs bought;
    buySoftware(t.state(), bought, ToolLine::Programming, 0);  // B-BIL
    buySoftware(t.state(), bought, ToolLine::Security, 0);     // "Virus Detection 4" in the books
    auto* w = t->show<FrmBuySoftware>(WindowId::FrmBuySoftware);
    ASSERT_NE(w, nullptr);
    // Only the owned item gets the " (owned)" suffix: item 0 in programming and in security, and
    // nothing in the image list.
    EXPECT_EQ(w->cbopgm->itemText(0), "B-BIL (owned)");
    for (int i = 1; i < w->cbopgm->count(); ++i) EXPECT_FALSE(w->cbopgm->itemText(i).endsWith("(owned)"));
    EXPECT_EQ(w->cboSecurity->itemText(0), "Virus Detection Version 4 (owned)");
    EXPECT_EQ(w->cboSecurity->itemText(1), "Virus Detection Version 4 Professional Edition");
    for (int i = 0; i < w->cboImage->count(); ++i) EXPECT_FALSE(w->cboImage->itemText(i).endsWith("(owned)"));

    // Another programming tool, chosen and bought with Enter from its list.
    QPointer<QWidget> window = w;
    QApplication::setActiveWindow(w);
    w->cbopgm->setFocus();
    w->cbopgm->setCurrentIndex(4);
    // Return on the focused programming list buys its current item, C++.
    QTest::keyClick(w->cbopgm, Qt::Key_Return);
    EXPECT_EQ(t.state().pgmToolName, "C++");
    EXPECT_EQ(t.state().pgmToolQuality.num(), 6);
    EXPECT_EQ(t.dialogs->texts(),
              std::vector<std::string>{"Thank you for purchasing software from Zevuvuva Veva VezUvarO"});
    EXPECT_TRUE(closedAndGone(window));

    // When the shop reopens, B-BIL loses its mark and C++ gains it, so the mark follows the tool
    // now held.
    w = t->show<FrmBuySoftware>(WindowId::FrmBuySoftware);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cbopgm->itemText(0), "B-BIL");
    EXPECT_EQ(w->cbopgm->itemText(4), "C++ (owned)");
}

TEST(FrmBuySoftware, EnterBuysFromTheLineChosenIn) {
    test::TestSession t;
    t.state().cash.set(5000);
    auto* w = t->show<FrmBuySoftware>(WindowId::FrmBuySoftware);
    ASSERT_NE(w, nullptr);
    // The default button follows the line in use. Command1 is the default at first, and once the
    // sound list has focus and a selection, Command3 takes over.
    EXPECT_TRUE(w->Command1->isDefault());
    QApplication::setActiveWindow(w);
    w->cboSound->setFocus();
    w->cboSound->setCurrentIndex(1);
    EXPECT_TRUE(w->Command3->isDefault());
    EXPECT_FALSE(w->Command1->isDefault());
    // Return buys Recorder Professional for 1599, leaving 3401, even though no programming tool is
    // owned.
    QTest::keyClick(w->cboSound, Qt::Key_Return);
    EXPECT_EQ(t.state().soundToolName, "Recorder Professional");
    EXPECT_EQ(t.state().pgmToolName, "");
    EXPECT_EQ(t.state().cash.value(), 5000 - 1599);
}
