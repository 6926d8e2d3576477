/*
 * Tests for the FrmBuyOffices window. They check its control names, captions, default quantities
 * and top-to-bottom order, and that the labels and checkboxes are big enough for their text. They
 * also check an order placed from the desk picture, which takes cash and shows the new counts on
 * reopening; a refused order, which keeps the window open, and Cancel, which leaves the state
 * unchanged; and where the window first appears on the screen.
 */
#include "staff/offices_windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>

#include "support/desk.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

TEST(FrmBuyOffices, ControlsCarryTheirNames) {
    test::TestSession t;
    // Two fair offices owned make the fairly good row read "Already own: 2" while the other rows
    // show 0.
    t.state().officesFair = 2;
    auto* w = t->show<FrmBuyOffices>(WindowId::FrmBuyOffices);
    EXPECT_EQ(w->objectName(), "FrmBuyOffices");
    EXPECT_EQ(w->windowTitle(), "Buy Offices");
    // One row per office kind, listed in the order they must appear from top to bottom.
    const struct {
        const char* check;
        const char* caption;
        const char* quantity;
        const char* already;
        const char* alreadyText;
    } kinds[] = {
        {"chkgreatoffices", "I want a great office. Productivity: +3    Cost: $9000", "txtquantity4",
         "lblowngreat", "Already own: 0"},
        {"chkOK", "I want a good office. Productivity: +1   Cost: $6000", "txtquantity3", "lblowngood",
         "Already have: 0"},
        {"chksecondlousy", "I want a cheap but fairly good office. Productivity: Neutral   Cost: $4500",
         "txtquantity2", "lblownfairlygood", "Already own: 2"},
        {"chklousyoffice", "I want the worst office. Productivity: -1   Cost: $3000", "txtquantity",
         "lblownworst", "Already have: 0"},
    };
    int previousY = -1;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.check);
        auto* check = w->findChild<QCheckBox*>(k.check);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->text(), k.caption);
        EXPECT_FALSE(check->isChecked());
        // Each checkbox must lie below the one before it; previousY starts at -1 so the first row
        // passes at any height.
        EXPECT_GT(check->y(), previousY);  // great at the top, worst at the bottom
        previousY = check->y();
        auto* quantity = w->findChild<QLineEdit*>(k.quantity);
        ASSERT_NE(quantity, nullptr);
        // Each quantity box starts at "1".
        EXPECT_EQ(quantity->text(), "1");
        auto* already = w->findChild<QLabel*>(k.already);
        ASSERT_NE(already, nullptr);
        EXPECT_EQ(already->text(), k.alreadyText);
    }
    auto* description = w->findChild<QLabel*>("lblText");
    // The description label must be tall enough for its text wrapped to its own width, so no line
    // is cut off.
    EXPECT_LE(description->heightForWidth(description->width()), description->height());
    for (QCheckBox* check : w->findChildren<QCheckBox*>())
        EXPECT_LE(check->sizeHint().width(), check->width()) << check->objectName().toStdString();
    EXPECT_EQ(w->Command1->text(), "Order The Offices");
    EXPECT_EQ(w->Command2->text(), "Cancel The Order");
    EXPECT_EQ(w->Command1->objectName(), "Command1");
    EXPECT_EQ(w->Command2->objectName(), "Command2");
}

TEST(FrmBuyOffices, ThreeGreatAndFourWorstFromTheButtonThenTheLabelsOnReopening) {
    test::Desk d;
    // Three great offices at $9000 cost $27,000 and four of the worst at $3000 cost $12,000; the
    // total is $39,000, so 149,901 falls to 110,901.
    d.state().cash.set(149901);
    d.press("Image23");
    auto* w = d.t->find<FrmBuyOffices>(WindowId::FrmBuyOffices);
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> open = w;
    w->chkgreatoffices->setChecked(true);
    w->txtquantity4->setText("3");
    w->chklousyoffice->setChecked(true);
    w->txtquantity->setText("4");
    w->Command1->click();
    EXPECT_EQ(d.t.dialogs->texts(), std::vector<std::string>{"Thank you for your order!"});
    // A successful order thanks the player and closes the window.
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(d.state().cash.value(), 110901);

    // Reopening reads the owned counts again, so the labels show the offices just bought.
    d.press("Image23");
    w = d.t->find<FrmBuyOffices>(WindowId::FrmBuyOffices);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblowngreat->text(), "Already own: 3");
    EXPECT_EQ(w->lblownworst->text(), "Already have: 4");
}

TEST(FrmBuyOffices, RefusalsKeepTheWindowOpenAndCancelChangesNothing) {
    test::TestSession t;
    t.state().cash.set(10000);
    auto* w = t->show<FrmBuyOffices>(WindowId::FrmBuyOffices);
    QPointer<QWidget> open = w;
    w->chkOK->setChecked(true);
    // A negative quantity is refused with a message naming good offices; the window stays open and
    // neither cash nor the count changes.
    w->txtquantity3->setText("-3");
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts().size(), 1u);
    EXPECT_NE(t.dialogs->texts()[0].find("good offices"), std::string::npos);
    EXPECT_FALSE(closedAndGone(open));
    EXPECT_EQ(t.state().cash.value(), 10000);
    EXPECT_EQ(t.state().officesGood, 0);

    // Cancel closes the window without spending anything or adding to the statement text.
    w->Command2->click();
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(t.state().cash.value(), 10000);
    EXPECT_TRUE(t.state().statementText.empty());
}

// The window opens by its frame at the very top of the screen's free area,
// centred across it, wherever the main window stands.
TEST(FrmBuyOffices, OpensAtTheTopOfTheScreenCentredAcrossIt) {
    test::Desk d;
    const QRect area = d.main->screen()->availableGeometry();
    // The main window lower down at the left, so centred over it would be elsewhere.
    d.main->move(area.left(), area.top() + 120);
    d.press("Image23");  // "Buy Offices"
    auto* w = d.t->find<FrmBuyOffices>(WindowId::FrmBuyOffices);
    ASSERT_NE(w, nullptr);
    // Pending events are handled before the frame is measured.
    QCoreApplication::processEvents();
    // Placed by its frame, title bar included: the frame's top edge is the
    // area's, the window itself lies inside its frame.
    const QRect frame = w->frameGeometry();
    EXPECT_EQ(frame.top(), area.top());
    EXPECT_TRUE(frame.contains(w->geometry()));
    // The left and right margins may differ by one pixel at most; in a 1920-wide area, a 601-wide
    // frame leaves 659 and 660.
    EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1);
    EXPECT_TRUE(area.contains(frame));
}
