/*
 * Turns the game state into the nine label lines of the employee count window, each pairing a
 * label name with its text. The seven counted roles get their head count appended through
 * plainNumber, and the VP and the advisor get "True" or "False".
 */
#include "staff/employee_count.h"

#include "state/numbers.h"

namespace quarnel {

namespace {

// The role text already ends in " - ", so the number follows it with no separator added here.
std::string count(std::string_view text, int n) {
    return std::string(text) + plainNumber(n);
}

std::string flag(std::string_view text, bool on) {
    return std::string(text) + (on ? "True" : "False");
}

}  // namespace

std::vector<EmployeeLine> employeeCount(const GameState& s) {
    return {
        {"lblProgrammers", count("Prgrammers - ", s.programmers)},
        {"lblArtists", count("Artists - ", s.artists)},
        {"lblSoundMakers", count("Sound Makers/Editors - ", s.soundMakers)},
        {"lblMarketers", count("Marketers - ", s.marketers)},
        {"lblAccountants", count("Accoutants - ", s.accountants)},
        {"lblReceptionists", count("Receptionists - ", s.receptionists)},
        {"lblTesters", count("Testers - ", s.testers)},
        {"lblAdvisor", flag("Advisor - ", s.hasAdvisor)},
        {"lblVP", flag("VP - ", s.hasVP)},
    };
}

}  // namespace quarnel
