/*
 * Tests the firing window. On opening it fills one drop-down per job with the numbers 0 up to that
 * job's count, and offers check boxes for the VP and the Advisor. OK fires the chosen numbers,
 * shows one message and closes the window, while Cancel closes it and changes nothing. Large staff
 * get a shortened list that also accepts a typed number.
 */
#include "staff/firing_windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>

#include "support/desk.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

TEST(FrmFire, ListsAreBuiltFromTheCountsOnOpening) {
    test::TestSession t;
    t.state().programmers = 3;
    t.state().testers = 1;
    auto* w = t->show<FrmFire>(WindowId::FrmFire);
    EXPECT_EQ(w->objectName(), "FrmFire");
    EXPECT_EQ(w->windowTitle(), "Fire Somebody");
    // Each list holds 0 up to the count, so count + 1 entries: 3 programmers give 4, 1 tester
    // gives 2, and an empty job gives only "0".
    const std::pair<const char*, int> lists[] = {
        {"cboprogrammers", 4}, {"cboart", 1},           {"cbosoundeditors", 1}, {"cbomarketers", 1},
        {"cboaccountants", 1}, {"cboreceptionists", 1}, {"cbotesters", 2}};
    for (const auto& [name, entries] : lists) {
        auto* list = w->findChild<QComboBox*>(name);
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(list->count(), entries) << name;
        EXPECT_EQ(list->currentText(), "0") << name;
    }
    EXPECT_EQ(w->cboprogrammers->itemText(3), "3");
    EXPECT_EQ(w->findChild<QCheckBox*>("chkfirevp")->text(), "Fire VP");
    EXPECT_EQ(w->findChild<QCheckBox*>("chkAdvisor")->text(), "Fire Advisor");
    EXPECT_FALSE(w->chkfirevp->isChecked());
    EXPECT_FALSE(w->chkAdvisor->isChecked());
    EXPECT_EQ(w->Command1->text(), "OK");
    EXPECT_EQ(w->Command2->text(), "Cancel");
}

TEST(FrmFire, FiringEveryoneFromTheButtonResetsTheSalaries) {
    test::Desk d;
    GameState& s = d.state();
    s.programmers = 3;
    s.hasVP = true;
    s.totalSalaries = 400000;
    s.officesGreat = 2;
    // Pressing Image25 on the desk is what opens the window looked up next.
    d.press("Image25");
    auto* w = d.t->find<FrmFire>(WindowId::FrmFire);
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> open = w;
    w->cboprogrammers->setCurrentIndex(3);
    w->chkfirevp->setChecked(true);
    w->Command1->click();
    // Exactly one message is shown, through the scripted dialogs.
    EXPECT_EQ(d.t.dialogs->texts(), std::vector<std::string>{"The employees have been fired!"});
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(s.programmers, 0);
    EXPECT_FALSE(s.hasVP);
    // Firing all three programmers and the VP brings the salary total from 400000 to 0, while the
    // office count stays at 2.
    EXPECT_EQ(s.totalSalaries.num(), 0);
    EXPECT_EQ(s.officesGreat, 2);
}

TEST(FrmFire, CancelFiresNobody) {
    test::TestSession t;
    t.state().marketers = 2;
    auto* w = t->show<FrmFire>(WindowId::FrmFire);
    QPointer<QWidget> open = w;
    // The marketers list is set to 2, yet Cancel leaves both marketers employed and shows no
    // message.
    w->cbomarketers->setCurrentIndex(2);
    w->Command2->click();
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(t.state().marketers, 2);
    EXPECT_TRUE(t.dialogs->shown.empty());
}

// Three million testers made a list of three million entries, seconds and
// hundreds of megabytes to open: the list is short, and takes a typed number.
TEST(FrmFire, ALargeStaffGetsAShortListThatTakesTypedNumbers) {
    test::TestSession t;
    t.state().testers = 3'000'000;
    t.state().programmers = 100;
    t.state().totalSalaries = 3e11;
    auto* w = t->show<FrmFire>(WindowId::FrmFire);
    // The first 101 entries are 0 through 100, followed by 14 more, the last of which is the whole
    // count of 3000000.
    EXPECT_EQ(w->cbotesters->count(), 101 + 14);
    EXPECT_EQ(w->cbotesters->itemText(w->cbotesters->count() - 1), "3000000");
    EXPECT_TRUE(w->cbotesters->isEditable());
    EXPECT_EQ(w->cbotesters->currentText(), "0");
    // A hundred are still listed one by one, as before.
    EXPECT_EQ(w->cboprogrammers->count(), 101);
    EXPECT_FALSE(w->cboprogrammers->isEditable());

    // A typed number that is not in the list is used. 3000000 - 1234567 testers remain, and index
    // 40 fires 40 of the 100 programmers, leaving 60.
    w->cbotesters->setEditText("1234567");
    w->cboprogrammers->setCurrentIndex(40);
    w->Command1->click();
    EXPECT_EQ(t.state().testers, 3'000'000 - 1'234'567);
    EXPECT_EQ(t.state().programmers, 60);
}
