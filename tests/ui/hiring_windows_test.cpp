/*
 * Checks the hiring windows: a single FrmHire class serves every staff role, picked by WindowId.
 * Desk sets up the main window, so d.menu and d.press open windows as the player does. Hiring runs
 * its checks in order: an office must be chosen, a count must be a whole number from 1 to 32767
 * where the window has a count box, there must be enough vacant offices of the chosen kind, and
 * enough money, and then the player confirms the yearly cost. After a hire the tests check the
 * staff count, the office it took, the total salaries and the untouched cash, then the employee
 * count and project windows that read the new staff, and the vacant offices label.
 */
#include "staff/hiring_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "products/creation_windows.h"
#include "products/software_shop.h"
#include "staff/employee_count_windows.h"
#include "staff/hiring.h"
#include "staff/offices_windows.h"
#include "support/desk.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

namespace {

using Desk = test::Desk;

// Null when that window is not open or is not a FrmHire.
FrmHire* hiring(Desk& d, WindowId id) {
    return qobject_cast<FrmHire*>(d.t->find(id));
}

// One row per hiring window: its role, caption, count box name and the start and end of its texts.
const struct Window {
    WindowId id;
    StaffRole role;
    const char* caption;
    const char* countBox;  // "" without one
    const char* promptStart;
    const char* promptEnd;
    const char* descriptionStart;
} kWindowsToCheck[] = {
    {WindowId::FrmHireProgrammer, StaffRole::Programmer, "Hire Programmer", "txtprogrammers",
     "I want to hire", "programmer(s)!", "Programmers are an essential part of every team."},
    {WindowId::FrmHireArtists, StaffRole::Artist, "Hire Artists", "txtArtists", "I want to hire",
     "artist(s)!", "Artists are essential to every game,"},
    {WindowId::FrmHireSoundMakers, StaffRole::SoundMaker, "Hire Sound Makers", "txtprogrammers",
     "I want to hire", "sound maker(s)!", "Sound makers give your game the pizazz it needs."},
    {WindowId::FrmHireMarketing, StaffRole::Marketer, "Hire Marketing People", "txtprogrammers",
     "I want to hire", "marketer(s)!", "Is your new software product the best in its field?"},
    {WindowId::FrmHireAccountant, StaffRole::Accountant, "Hire Accountants", "txtprogrammers",
     "I want to hire", "accountant(s)!", "Accountants round out the staff"},
    {WindowId::FrmHireReceptionist, StaffRole::Receptionist, "Hire Receptionists", "txtprogrammers",
     "I want to hire", "receptionist(s)!", "Receptionists are the first voice"},
    {WindowId::FrmHireTesters, StaffRole::Tester, "Hire Testers", "txtprogrammers", "I want to hire",
     "tester(s)!", "Testers find the bugs"},
    {WindowId::FrmHireVP, StaffRole::VP, "Hire VP", "", "I want to hire a VP!", "", "A vice-president"},
    {WindowId::FrmHireAdvisor, StaffRole::Advisor, "Hire Advisor", "", "I want to hire an advisor!", "",
     "An advisor has seen"},
};

}  // namespace

TEST(FrmHire, EveryHiringWindowCarriesItsControls) {
    test::TestSession t;
    for (const Window& w : kWindowsToCheck) {
        SCOPED_TRACE(w.caption);
        // show returns a plain widget, so it is cast to reach the hiring members.
        auto* window = qobject_cast<FrmHire*>(t->show(w.id));
        ASSERT_NE(window, nullptr);
        // The object name must equal the name the program gives that id.
        EXPECT_EQ(window->objectName().toStdString(), windowName(w.id));
        EXPECT_EQ(window->role(), w.role);
        EXPECT_EQ(window->windowTitle(), w.caption);
        EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), w.caption);
        auto* description = window->findChild<QLabel*>("Label2");
        EXPECT_TRUE(description->text().startsWith(w.descriptionStart));
        // The whole description shows.
        EXPECT_LE(description->heightForWidth(description->width()), description->height());
        EXPECT_EQ(window->findChild<QLabel*>("Label3")->text(), w.promptStart);
        // The VP and advisor rows give no count box name; those windows must have no line edit at
        // all.
        if (*w.countBox) {
            auto* box = window->findChild<QLineEdit*>(w.countBox);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), "1");
            EXPECT_EQ(window->findChild<QLabel*>("lblPromptEnd")->text(), w.promptEnd);
        } else {
            EXPECT_EQ(window->findChildren<QLineEdit*>().size(), 0);
        }
        const char* captions[] = {"Place In Great Office", "Place In OK Office", "Place In 2nd Worst Office",
                                  "Place In Worst Office"};
        for (int i = 0; i < 4; ++i) {
            auto* option = window->findChild<QRadioButton*>(QString("Option%1").arg(i + 1));
            ASSERT_NE(option, nullptr);
            EXPECT_EQ(option->text(), captions[i]);
            // No office is chosen when the window opens.
            EXPECT_FALSE(option->isChecked());
        }
        EXPECT_EQ(window->findChild<QPushButton*>("Command1")->text(), "Hire Them!");
        EXPECT_EQ(window->findChild<QPushButton*>("Command2")->text(), "Cancel");
        QPointer<QWidget> open = window;
        // Cancel closes and deletes each window before the next row is checked.
        window->Command2->click();
        EXPECT_TRUE(closedAndGone(open));
    }
}

TEST(FrmHire, ProgrammersFromTheMenuRefusedThenHiredIntoTheCountAndTheTeamWindow) {
    Desk d;
    GameState& s = d.t.state();
    // Three great offices: asking for four fails the office check before any cost is shown.
    s.officesGreat = 3;
    s.cash.set(120000);

    d.menu("mnuHireProgrammers");
    FrmHire* w = hiring(d, WindowId::FrmHireProgrammer);
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> open = w;
    w->countBox->setText("4");
    w->Option1->setChecked(true);
    w->Command1->click();
    EXPECT_EQ(d.t.dialogs->texts(),
              std::vector<std::string>{"There are not enough offices to accomodate the new employees."});

    d.t.dialogs->clear();
    w->countBox->setText("3");
    w->Command1->click();  // three salaries of at least 50,000 each
    EXPECT_EQ(d.t.dialogs->texts(),
              std::vector<std::string>{"You don't have enough money to get the programmers!"});
    EXPECT_FALSE(closedAndGone(open));

    d.t.dialogs->clear();
    // The queued draw fixes the salary at 62,500 for the one programmer.
    d.t.random->then(0.25);
    d.t.dialogs->answer(true);
    w->countBox->setText("1");
    w->Command1->click();
    EXPECT_EQ(d.t.dialogs->texts(),
              std::vector<std::string>{"It will cost $62500 per year to get 1 programmers. Do you accept?"});
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(s.programmers, 1);
    // The programmer takes one of the three great offices.
    EXPECT_EQ(s.officesGreat, 2);
    EXPECT_EQ(s.totalSalaries.num(), 62500);
    // Cash is not touched at hiring; the salary is added to the yearly total instead.
    EXPECT_EQ(s.cash.value(), 120000);

    d.menu("mnuGetEmployeeCount");
    auto* count = d.t->find<FrmEmployeeCount>(WindowId::FrmEmployeeCount);
    ASSERT_NE(count, nullptr);
    // The label keeps the spelling the program shows.
    EXPECT_EQ(count->findChild<QLabel*>("lblProgrammers")->text(), "Prgrammers - 1");

    d.press("Image26");  // "Start A Project"
    auto* team = d.t->find<FrmProject>(WindowId::FrmProject);
    ASSERT_NE(team, nullptr);
    // The team size list runs from 0 up to the number of programmers.
    ASSERT_EQ(team->cbopgm->count(), 2);
    EXPECT_EQ(team->cbopgm->itemText(0), "0");
    EXPECT_EQ(team->cbopgm->itemText(1), "1");
}

TEST(FrmHire, TwoProgrammersMakeADatabaseProgramIn21DaysWithBBil) {
    Desk d;
    GameState& s = d.t.state();
    s.programmers = 2;
    s.cash.set(5000);
    // B-BIL is bought by calling the shop directly, without its window, and its messages are
    // cleared just after.
    buySoftware(s, *d.t.dialogs, ToolLine::Programming, 0);  // B-BIL
    d.t.dialogs->clear();
    d.press("Image26");
    auto* team = d.t->find<FrmProject>(WindowId::FrmProject);
    ASSERT_NE(team, nullptr);
    // Index 2 chooses both programmers, since the list runs 0, 1, 2.
    team->cbopgm->setCurrentIndex(2);
    team->cbocategory->setCurrentIndex(0);
    team->cbotype->setCurrentIndex(0);
    team->cbocomplexity->setCurrentIndex(0);
    team->txtname->setText("Filing Cabinet");
    ASSERT_EQ(team->cbotype->currentText(), "Professional Database Programs");
    ASSERT_EQ(team->cbocomplexity->currentText(), "Not Complex");
    // The answer is No, so no project starts; only the days in the message are checked.
    d.t.dialogs->answer(false);
    team->Command1->click();
    EXPECT_EQ(d.t.dialogs->texts().front(), "It will take 21 days to make. Do you accept?");
}

TEST(FrmHire, TheVPFromItsButtonTakesAnOfficeAndCloses) {
    Desk d;
    GameState& s = d.t.state();
    s.officesWorst = 1;
    s.cash.set(200000);
    d.press("Image5");
    FrmHire* w = hiring(d, WindowId::FrmHireVP);
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> open = w;
    w->Command1->click();  // no office chosen: nothing
    EXPECT_TRUE(d.t.dialogs->shown.empty());
    w->Option4->setChecked(true);
    d.t.dialogs->answer(true);
    w->Command1->click();
    EXPECT_EQ(d.t.dialogs->texts(),
              std::vector<std::string>{"It will cost $150000 per year to get a VP. Do you accept?"});
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_TRUE(s.hasVP);
    EXPECT_EQ(s.officesWorst, 0);
    EXPECT_EQ(s.totalSalaries.num(), 150000);
}

TEST(FrmHire, TestersFromTheMenuWithABadCountStayOpen) {
    Desk d;
    d.t.state().officesGood = 5;
    d.t.state().cash.set(1e6);
    d.menu("mnuHireTesters");
    FrmHire* w = hiring(d, WindowId::FrmHireTesters);
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> open = w;
    // A count that is not a number is refused and names the range it accepts.
    w->countBox->setText("two");
    w->Option2->setChecked(true);
    w->Command1->click();
    EXPECT_EQ(d.t.dialogs->texts(),
              std::vector<std::string>{"Please enter how many testers you want to hire as a "
                                       "whole number from 1 to 32767."});
    EXPECT_FALSE(closedAndGone(open));
    // A refused count hires no one.
    EXPECT_EQ(d.t.state().testers, 0);
    d.t.dialogs->clear();
    d.t.dialogs->answer(true);
    w->countBox->setText("2");
    w->Command1->click();
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(d.t.state().testers, 2);
    // Two testers at 100,000 each.
    EXPECT_EQ(d.t.state().totalSalaries.num(), 2 * 100000);
}

// The marketing window, and only it, gives a company without a budget its
// first one, whatever the count box holds.
TEST(FrmHire, TheMarketingWindowSetsTheFirstBudgetEvenWithNothingUsableInTheBox) {
    Desk d;
    d.t.state().officesGood = 5;
    d.t.state().cash.set(1e6);
    ASSERT_TRUE(d.t.state().marketingBudget.empty());

    d.menu("mnuHireProgrammers");
    FrmHire* programmers = hiring(d, WindowId::FrmHireProgrammer);
    ASSERT_NE(programmers, nullptr);
    programmers->countBox->clear();
    programmers->Option2->setChecked(true);
    programmers->Command1->click();
    // The programmers window, given an empty box, sets no budget.
    EXPECT_TRUE(d.t.state().marketingBudget.empty());
    programmers->close();

    d.t.dialogs->clear();
    d.press("Image2");  // "Hire Marketing People"
    FrmHire* w = hiring(d, WindowId::FrmHireMarketing);
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> open = w;
    w->countBox->clear();
    w->Option2->setChecked(true);
    w->Command1->click();
    EXPECT_EQ(d.t.dialogs->texts(),
              std::vector<std::string>{"Please enter how many marketers you want to hire as a "
                                       "whole number from 1 to 32767."});
    EXPECT_FALSE(closedAndGone(open));
    EXPECT_EQ(d.t.state().marketers, 0);
    // The refused count used no office either.
    EXPECT_EQ(d.t.state().officesGood, 5);
    // Yet the marketing window has set the first budget of 20,000.
    EXPECT_EQ(d.t.state().marketingBudget.num(), 20000);

    // A budget the player set stays.
    d.t.state().marketingBudget = 5000;
    w->countBox->setText("lots");
    w->Command1->click();
    EXPECT_EQ(d.t.state().marketingBudget.num(), 5000);
}

TEST(FrmHire, TheVacantOfficesShowWhatWasBoughtAndWhatAHiringTook) {
    test::TestSession t;
    GameState& s = t.state();
    s.cash.set(300000);
    auto* w = t->show<FrmHire>(WindowId::FrmHireProgrammer);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->findChild<QLabel*>("lblVacant"), w->lblVacant);
    // A new session has no offices of any kind.
    EXPECT_EQ(w->lblVacant->text(), "Vacant offices: great 0, good 0, fairly good 0, worst 0");

    // Offices bought while the hiring window is open show when the player comes back to it.
    auto* offices = t->show<FrmBuyOffices>(WindowId::FrmBuyOffices);
    ASSERT_NE(offices, nullptr);
    offices->chkgreatoffices->setChecked(true);
    offices->txtquantity4->setText("2");
    offices->chksecondlousy->setChecked(true);
    offices->txtquantity2->setText("1");
    offices->Command1->click();
    ASSERT_EQ(t.dialogs->texts(), std::vector<std::string>{"Thank you for your order!"});
    t.dialogs->clear();
    w->show();
    // Making the window active again is what makes it show the new offices.
    QApplication::setActiveWindow(w);
    EXPECT_EQ(w->lblVacant->text(), "Vacant offices: great 2, good 0, fairly good 1, worst 0");

    // Too many for the offices: the window stays and says the same.
    w->countBox->setText("4");
    w->Option1->setChecked(true);
    w->Command1->click();
    // Four do not fit in two great offices; the message and the label stay the same.
    EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{kNotEnoughOffices});
    EXPECT_EQ(w->lblVacant->text(), "Vacant offices: great 2, good 0, fairly good 1, worst 0");

    // One into a great office, from the keyboard: Enter presses "Hire Them!".
    t.dialogs->clear();
    t.dialogs->answer(true);
    QPointer<QWidget> open = w;
    w->countBox->setFocus();
    w->countBox->setText("1");
    // Return in the count box presses the window's default button, "Hire Them!".
    QTest::keyClick(w->countBox, Qt::Key_Return);
    ASSERT_EQ(t.dialogs->shown.size(), 1u);
    EXPECT_TRUE(t.dialogs->shown[0].text.starts_with("It will cost $"));
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(s.programmers, 1);

    w = t->show<FrmHire>(WindowId::FrmHireTesters);
    ASSERT_NE(w, nullptr);
    // One great office was taken, so a new window reads 1 where there were 2.
    EXPECT_EQ(w->lblVacant->text(), "Vacant offices: great 1, good 0, fairly good 1, worst 0");
}
