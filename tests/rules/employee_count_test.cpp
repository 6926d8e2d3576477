/*
 * Checks that employeeCount turns a GameState into nine label/text lines, in a fixed order: the
 * seven staff counts, then the advisor and VP flags. Each case compares every label and every text
 * exactly, spelling included, for a new game with all zeros and False and for a staffed company
 * with True flags.
 */
#include "staff/employee_count.h"

#include <gtest/gtest.h>

using namespace quarnel;

TEST(EmployeeCount, NineLinesWithTheirTextsAsWritten) {
    const struct {
        const char* what;
        GameState state;
        std::vector<std::string> texts;
    } cases[] = {
        {"a new game",
         GameState{},
         {"Prgrammers - 0", "Artists - 0", "Sound Makers/Editors - 0", "Marketers - 0", "Accoutants - 0",
          "Receptionists - 0", "Testers - 0", "Advisor - False", "VP - False"}},
        {"a company with staff",
         [] {
             GameState s;
             s.programmers = 2;
             s.artists = 1;
             s.soundMakers = 3;
             s.marketers = 4;
             s.accountants = 5;
             s.receptionists = 6;
             s.testers = 12;
             s.hasAdvisor = true;
             s.hasVP = true;
             return s;
         }(),
         {"Prgrammers - 2", "Artists - 1", "Sound Makers/Editors - 3", "Marketers - 4", "Accoutants - 5",
          "Receptionists - 6", "Testers - 12", "Advisor - True", "VP - True"}},
    };
    // Label names in the order employeeCount must return them, and each line is matched by
    // position.
    const std::vector<std::string> labels = {"lblProgrammers", "lblArtists",     "lblSoundMakers",
                                             "lblMarketers",   "lblAccountants", "lblReceptionists",
                                             "lblTesters",     "lblAdvisor",     "lblVP"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = employeeCount(c.state);
        ASSERT_EQ(lines.size(), 9u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].label, labels[i]);
            EXPECT_EQ(lines[i].text, c.texts[i]);
        }
    }
}
