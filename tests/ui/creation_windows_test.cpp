/*
 * Tests the solo and team windows that start software. Both derive from CreationWindowBase, so the
 * shared checks and the category test take the base type and run the same steps on each window.
 * The tests cover control names and texts, how a category choice refills the type list and sets
 * the recorders box, the number of days Make asks the player to accept, the slot the new product
 * fills and its done day, and the cases where Make closes with or without a message. Chance plays
 * no part here; each yes or no is queued on the scripted dialogs before the click.
 */
#include "products/creation_windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

namespace {

// A control's object name paired with the text it should show.
struct NamedText {
    const char* name;
    const char* text;
};

// Each label is looked up by object name, so a renamed control fails as missing rather than as
// wrong text; ASSERT_NE returns from the helper at the first missing label and leaves the rest
// unchecked.
void expectLabels(QWidget* w, std::initializer_list<NamedText> labels) {
    for (const auto& l : labels) {
        auto* label = w->findChild<QLabel*>(l.name);
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), l.text) << l.name;
    }
}

void expectButtons(QWidget* w, std::initializer_list<NamedText> buttons) {
    for (const auto& b : buttons) {
        auto* button = w->findChild<QPushButton*>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.text) << b.name;
    }
}

// The lists and boxes both windows share.
void expectCatalogueControls(CreationWindowBase* w) {
    // The type list starts empty and is only filled once a category is chosen; all three lists
    // start with no row picked, so each shows its prompt.
    const struct {
        const char* name;
        const char* prompt;
        QStringList entries;
    } lists[] = {
        {"cbocategory", "--Select The Category--", {"Office/Work", "Gaming", "General", "Learned Products"}},
        {"cbotype", "--Select Type--", {}},
        {"cbocomplexity",
         "--Select Complexity--",
         {"Not Complex", "Take Some Time On It", "Take A Lot Of Time On It"}},
    };
    for (const auto& l : lists) {
        auto* list = w->findChild<QComboBox*>(l.name);
        ASSERT_NE(list, nullptr) << l.name;
        EXPECT_EQ(list->placeholderText(), l.prompt);
        EXPECT_EQ(list->currentIndex(), -1) << l.name;
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
        EXPECT_EQ(entries, l.entries) << l.name;
    }
    ASSERT_NE(w->findChild<QLineEdit*>("txtname"), nullptr);
    auto* demo = w->findChild<QCheckBox*>("Check1");
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->text(), "Make demo/trial version");
    auto* recorders = w->findChild<QCheckBox*>("chkProfessionalRecorders");
    ASSERT_NE(recorders, nullptr);
    EXPECT_EQ(recorders->text(),
              "Hire Professional Recorders And Motion Capture Graphics Quality: +2   Cost: $20,000");
    // The recorders box starts disabled; choosing the Gaming category enables it.
    EXPECT_FALSE(recorders->isEnabled());
    EXPECT_NE(w->findChild<QLabel*>("Image1"), nullptr);
}

// Order matters: setting the category refills the type list and leaves no type picked, so the type
// must be set after it or the pick would be lost.
void choose(CreationWindowBase* w, int category, int type, int complexity, const QString& name) {
    w->cbocategory->setCurrentIndex(category);
    w->cbotype->setCurrentIndex(type);
    w->cbocomplexity->setCurrentIndex(complexity);
    w->txtname->setText(name);
}

}  // namespace

TEST(FrmCreateSoftware, ControlsCarryTheirNames) {
    test::TestSession t;
    // The window is opened by its name string and then found through the session by id.
    ASSERT_TRUE(openWindowByName(*t, "FrmCreateSoftware"));
    auto* w = t->find<FrmCreateSoftware>(WindowId::FrmCreateSoftware);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "FrmCreateSoftware");
    EXPECT_EQ(w->windowTitle(), "Create Software Package");
    expectCatalogueControls(w);
    expectLabels(w, {{"Label1", "Create Software Package"},
                     {"Label2",
                      "The backbone of your corporation is obviously software. This window allows you to "
                      "create the software. Remember, if you have two or more applications to be completed, "
                      "you can't start on the second or third or fourth etc. until you have completed the "
                      "first one."},
                     {"Label3", "This software is aimed for..."},
                     {"Label4", "The type of software is... "},
                     {"Label5", "The complexity of the product..."},
                     {"Label6", "Name Of Software..."},
                     {"Label7", "Remember, this doesn't ship the software. It makes the prototype."}});
    EXPECT_TRUE(w->Label2->text().startsWith("The backbone of your corporation is obviously software."));
    expectButtons(w, {{"Command1", "Make The Software"}, {"Command2", "Cancel Production"}});
    // No slot is filled until Make succeeds.
    EXPECT_FALSE(w->filledSlot());
}

TEST(FrmProject, ControlsCarryTheirNamesAndTheTeamLists) {
    test::TestSession t;
    t.state().programmers = 2;
    t.state().artists = 1;
    ASSERT_TRUE(openWindowByName(*t, "FrmProject"));
    auto* w = t->find<FrmProject>(WindowId::FrmProject);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "FrmProject");
    EXPECT_EQ(w->windowTitle(), "Start A Project");
    expectCatalogueControls(w);
    expectLabels(w, {{"Label1", "Make A Project"},
                     {"Label2",
                      "This window allows you to make a program with a team instead of by yourself. This "
                      "reduces program creation time and can make a better software program. Leave the "
                      "drop-down box at its original state if there is no one hired to fill that position."},
                     {"Label3", "Number of programmers"},
                     {"Label4", "Number of sound makers"},
                     {"Label5", "Number of art makers"},
                     {"Label9", "This software is aimed for..."},
                     {"Label8", "The type of software is... "},
                     {"Label7", "The complexity of the product..."},
                     {"Label6", "Name Of Software..."}});
    EXPECT_TRUE(w->Label2->text().startsWith("This window allows you to make a program with a team"));
    expectButtons(w, {{"Command1", "Make Program"}, {"Command2", "Exit Screen"}});

    // Each team list holds "0" plus one row per hire: two programmers give three rows, one artist
    // two, and no sound makers one. No row is picked, so each list shows its "0" prompt.
    const struct {
        const char* name;
        int entries;
    } team[] = {{"cbopgm", 3}, {"cboart", 2}, {"cbosound", 1}};
    for (const auto& list : team) {
        auto* box = w->findChild<QComboBox*>(list.name);
        ASSERT_NE(box, nullptr) << list.name;
        EXPECT_EQ(box->count(), list.entries) << list.name;
        EXPECT_EQ(box->itemText(0), "0");
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(box->placeholderText(), "0");
    }
    EXPECT_EQ(w->cbopgm->itemText(2), "2");
}

TEST(CreationWindows, ChoosingACategoryRefillsTypesAndSetsTheRecordersBox) {
    test::TestSession t;
    t.state().learnedProduct[2] = true;
    auto* solo = t->show<FrmCreateSoftware>(WindowId::FrmCreateSoftware);
    auto* team = t->show<FrmProject>(WindowId::FrmProject);
    for (CreationWindowBase* w :
         {static_cast<CreationWindowBase*>(solo), static_cast<CreationWindowBase*>(team)}) {
        // The lists live in the base class, so the same steps check both windows.
        w->cbocategory->setCurrentIndex(1);
        EXPECT_EQ(w->cbotype->count(), 9);
        EXPECT_EQ(w->cbotype->itemText(0), "Action/Shooter");
        EXPECT_TRUE(w->chkProfessionalRecorders->isEnabled());
        w->cbotype->setCurrentIndex(3);

        // Going from Gaming to Learned Products keeps the recorders box enabled but drops both the
        // picked type and the type prompt; going back to Office/Work disables the box and restores
        // the prompt.
        w->cbocategory->setCurrentIndex(3);  // the recorders box stays as it was
        EXPECT_TRUE(w->chkProfessionalRecorders->isEnabled());
        EXPECT_EQ(w->cbotype->currentIndex(), -1);
        EXPECT_EQ(w->cbotype->placeholderText(), "");  // emptied, and the prompt is not put back
        EXPECT_EQ(w->cbotype->count(), 6);
        EXPECT_EQ(w->cbotype->itemText(0), "LEARN HOW TO MAKE ROBOT PROGRAMMING SOFTWARE!");

        w->cbocategory->setCurrentIndex(0);
        EXPECT_FALSE(w->chkProfessionalRecorders->isEnabled());
        EXPECT_EQ(w->cbotype->placeholderText(), "--Select Type--");
        EXPECT_EQ(w->cbotype->itemText(8), "Programming Software");
    }
    solo->cbocategory->setCurrentIndex(3);
    team->cbocategory->setCurrentIndex(3);
    EXPECT_EQ(solo->cbotype->itemText(1), "Operating System");
    EXPECT_EQ(team->cbotype->itemText(1), "Operation System");
}

TEST(FrmCreateSoftware, MakeTakesASlotAndTheClosingStepMovesIt) {
    test::TestSession t;
    GameState& s = t.state();
    s.currentDay = 10;
    s.pgmToolName = "Coder";
    s.pgmToolTime = -5;
    s.cash.set(50000);
    s.projDoneDay[0] = 70;
    s.projName[0] = "First";
    auto* w = t->show<FrmCreateSoftware>(WindowId::FrmCreateSoftware);
    QPointer<QWidget> window = w;
    // Category 0, type 0 and complexity 1, with the tool's -5 days, give the 65 days asked; slot 0
    // already holds a product, so the new one lands in slot 1.
    choose(w, 0, 0, 1, "Ledger");  // 10 + 60 - 5 = 65 days
    w->Check1->setChecked(true);
    // One yes is queued for the time question and ScriptedDialogs fails the test at teardown if it
    // goes unused; the second box is a plain message and needs no answer.
    t.dialogs->answer(true);
    w->Command1->click();

    EXPECT_EQ(t.dialogs->texts(), (std::vector<std::string>{"It will take 65 days to make. Do you accept?",
                                                            "Ledger will be made!"}));
    EXPECT_EQ(t.dialogs->shown[0].title, "Accept");
    EXPECT_TRUE(closedAndGone(window));
    EXPECT_EQ(s.projName[1], "Ledger");
    EXPECT_EQ(s.projKind[1], "Professional Database Program");
    // The ticked demo box shows as 1 in the slot's demo field.
    EXPECT_EQ(s.projDemo[1].num(), 1);
    EXPECT_EQ(s.projDoneDay[1].num(), 145);  // 75, then the 70 of the slot below
}

TEST(FrmCreateSoftware, DecliningTheTimeKeepsTheWindowOpen) {
    test::TestSession t;
    t.state().pgmToolName = "Coder";
    auto* w = t->show<FrmCreateSoftware>(WindowId::FrmCreateSoftware);
    QPointer<QWidget> window = w;
    choose(w, 2, 1, 0, "Home");
    // Answering no leaves the window open and slot 0 untouched.
    t.dialogs->answer(false);
    w->Command1->click();
    EXPECT_FALSE(closedAndGone(window));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(t.state().projDoneDay[0].empty());
}

TEST(FrmCreateSoftware, MakeWithoutAChoiceOrSoftwareCloses) {
    test::TestSession t;
    auto* w = t->show<FrmCreateSoftware>(WindowId::FrmCreateSoftware);
    QPointer<QWidget> window = w;
    w->cbocategory->setCurrentIndex(0);  // no type
    w->Command1->click();
    EXPECT_TRUE(closedAndGone(window));
    EXPECT_TRUE(t.dialogs->shown.empty());

    // pgmToolName is left unset in this test, so even a full choice fails the programming-software
    // check, which shows its message and closes without filling a slot.
    auto* again = t->show<FrmCreateSoftware>(WindowId::FrmCreateSoftware);
    window = again;
    choose(again, 0, 0, 0, "X");
    again->Command1->click();
    EXPECT_EQ(t.dialogs->texts(), (std::vector<std::string>{"You need programming software!"}));
    EXPECT_TRUE(closedAndGone(window));
    EXPECT_TRUE(t.state().projDoneDay[0].empty());
}

TEST(FrmProject, MakeUsesTheChosenTeamAndTheVP) {
    test::TestSession t;
    GameState& s = t.state();
    s.currentDay = 100;
    s.programmers = 2;
    s.hasVP = true;
    s.trainingLevel = 3;  // counts only for the player alone
    s.pgmToolName = "Coder";
    auto* w = t->show<FrmProject>(WindowId::FrmProject);
    QPointer<QWidget> window = w;
    // Row 2 of cbopgm picks both hired programmers, which together with the player make three to
    // share the 60 days; the done day ends 10 below day 100 plus the 25 asked, which the test's
    // name ties to the VP.
    w->cbopgm->setCurrentIndex(2);
    choose(w, 0, 0, 0, "Team Base");
    t.dialogs->answer(true);
    w->Command1->click();

    EXPECT_EQ(t.dialogs->texts().front(), "It will take 25 days to make. Do you accept?");  // 5 + 60 ÷ 3
    EXPECT_TRUE(closedAndGone(window));
    EXPECT_EQ(s.projDoneDay[0].num(), 100 + 25 - 10);
    EXPECT_EQ(s.projName[0], "Team Base");
}

TEST(FrmProject, UnchosenTeamListsCountAsNobody) {
    test::TestSession t;
    t.state().programmers = 4;
    t.state().pgmToolName = "Coder";
    auto* w = t->show<FrmProject>(WindowId::FrmProject);
    // Four programmers are hired but none is picked, so the work is shared by one; Make sets each
    // unpicked team list to row 0, and answering no leaves those rows set.
    choose(w, 0, 0, 0, "Solo Team");
    t.dialogs->answer(false);
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts().front(), "It will take 65 days to make. Do you accept?");  // 5 + 60 ÷ 1
    EXPECT_EQ(w->cbopgm->currentIndex(), 0);
    EXPECT_EQ(w->cboart->currentIndex(), 0);
    EXPECT_EQ(w->cbosound->currentIndex(), 0);
}
