/*
 * Checks the employee count window opened from the desk's menu. Its nine labels show the game
 * state's counts and its two yes-or-no posts, all in yellow. They keep the values read when the
 * window opened, and its OK button closes and removes the window.
 */
#include "staff/employee_count_windows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

#include "support/desk.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

TEST(FrmEmployeeCount, NineYellowLabelsSetOnlyOnOpening) {
    test::Desk d;
    d.state().programmers = 2;
    d.state().hasAdvisor = true;
    d.menu("mnuGetEmployeeCount");
    auto* w = d.t->find<FrmEmployeeCount>(WindowId::FrmEmployeeCount);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Employee Count");
    const std::pair<const char*, const char*> labels[] = {
        {"lblProgrammers", "Prgrammers - 2"},
        {"lblArtists", "Artists - 0"},
        {"lblSoundMakers", "Sound Makers/Editors - 0"},
        {"lblMarketers", "Marketers - 0"},
        {"lblAccountants", "Accoutants - 0"},
        {"lblReceptionists", "Receptionists - 0"},
        {"lblTesters", "Testers - 0"},
        {"lblAdvisor", "Advisor - True"},
        {"lblVP", "VP - False"},
    };
    for (const auto& [name, text] : labels) {
        auto* label = w->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::yellow)) << name;
    }
    // Changing the state after opening leaves the label at 2, so the window reads the counts once,
    // on opening, and does not follow them.
    d.state().programmers = 5;
    EXPECT_EQ(w->findChild<QLabel*>("lblProgrammers")->text(), "Prgrammers - 2");
    EXPECT_EQ(w->Command1->text(), "OK");
    // The click may delete the window, leaving w dangling; a QPointer turns null instead, so it
    // can be checked afterwards.
    QPointer<QWidget> open = w;
    w->Command1->click();
    EXPECT_TRUE(closedAndGone(open));
}
