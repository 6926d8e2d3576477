/*
 * Checks the product catalogue against design tables written out separately in kDesign, in a small
 * notation of their own. Each design row gives a category, type and complexity range with the
 * kind, needs, quality expression, chance threshold, making-time parts, extra and last slot, plus
 * the team window's differences. Helpers read that notation: evaluate sums letter expressions
 * whose values sit in separate decimal places, complexityPart computes complexity-scaled days, and
 * needsText and extraText turn catalogue enums back into text. The tests compare findRule,
 * qualityExpression and makingTime in both creation windows, then the row set, the type lists and
 * the learned-product flags.
 */
#include "products/catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "products/creation.h"

using namespace quarnel;

namespace {

// The product tables as the game's design writes them, in their own notation,
// kept apart from the catalogue's data so a slip in either shows.
struct DesignRow {
    int category;
    int type;
    const char* complexities;  // "any", "not complex", "others"
    const char* kind;
    // Needs in catalogue order, separated by spaces, as needsText writes them.
    const char* needs;
    // A quality expression read by evaluate, such as "c+S+P".
    const char* quality;
    int chanceAt;      // 0: no chance of losing a point
    const char* part;  // "5(c+1)", "30c" or "-"
    // Days in the solo window; the team window divides them by divisor using integer division.
    int base;
    bool toolTime;  // T counts
    // A team-size expression whose value divides base in the team window.
    const char* divisor;
    const char* extra;
    // The expected lastSlot, 200 for every row except the simple card game's 30.
    int lastSlot;
    // The team window, where it differs: no rule at all, another base, needs or quality.
    bool soloOnly = false;
    // Zero keeps base; otherwise the team window divides this value instead.
    int teamBase = 0;
    // Null keeps the solo needs and quality; only the Operating System row sets these.
    const char* teamNeeds = nullptr;
    const char* teamQuality = nullptr;
};

// clang-format off
const DesignRow kDesign[] = {
    {0, 0, "any", "Professional Database Program", "prog", "c+S+P", 10, "5(c+1)", 60, true, "p+1", "-", 200},
    {0, 1, "any", "Professional Image Software", "prog", "c+S+P", 10, "5(c+1)", 100, true, "p+1", "image", 200},
    {0, 2, "any", "Professional Security Software", "prog", "c+S+P", 10, "5(c+1)", 80, true, "p+1", "security",
     200},
    {0, 3, "any", "Professional Sound Software", "prog", "c+S+P", 10, "10(c+1)", 150, true, "p+1", "sound", 200},
    {0, 4, "any", "Professional Speadsheet", "art(w) prog", "c+S+P+A", 10, "7(c+1)", 60, true, "p+a+1", "-", 200},
    {0, 5, "any", "Professional Virus Detection Software", "prog", "c+S+P", 10, "7(c+1)", 30, true, "p+1", "virus",
     200},
    {0, 6, "not complex", "Professional Web Page Software", "prog", "S+P-1", 10, "-", 30, true, "p+1", "skip", 200},
    {0, 6, "others", "Professional Web Page Software", "art(i) prog", "c+S+P+A", 20, "7(c+1)", 30, true, "p+a+1",
     "-", 200},
    {0, 7, "any", "Professional Word Processor", "art(c) prog", "c+S+P+A", 20, "7(c+1)", 60, true, "p+a+1", "-",
     200},
    {0, 8, "any", "Programming Software", "prog", "c+S+P", 10, "14(c+1)", 90, true, "p+1", "programming", 200},

    {1, 0, "any", "Action Game", "art(g) sound prog", "c+S+P+A+N", 20, "30(c+1)", 180, true, "p+a+s+1",
     "recorders", 200},
    {1, 1, "any", "Adventure Game", "art(g) sound prog", "c+S+P+A+N", 20, "20(c+1)", 150, true, "p+a+s+1",
     "recorders", 200},
    {1, 2, "not complex", "Card Game", "art(g) prog", "S+P+A", 20, "-", 20, true, "p+a+1", "-", 30},
    {1, 2, "others", "Card Game", "art(g) sound prog", "c+S+P+A+N", 20, "5(c+1)", 30, true, "p+a+s+1", "-", 200},
    {1, 3, "any", "Fighting Game", "art(g) sound prog", "c+S+P+A+N", 20, "14(c+1)", 200, true, "p+a+s+1",
     "recorders", 200},
    {1, 4, "any", "Gambling Game", "art(g) sound prog", "c+S+P+A+N", 20, "30c", 30, true, "p+a+s+1", "recorders",
     200},
    {1, 5, "any", "Simulation Game", "art(g) sound prog", "c+S+P+A+N", 20, "60c", 14, true, "p+a+s+1",
     "recorders", 200, false, 30},
    {1, 6, "any", "Strategy Game", "art(g) sound prog", "c+S+P+A+N", 20, "30c", 60, true, "p+a+s+1", "recorders",
     200},
    {1, 7, "any", "Sports Game", "art(g) sound prog", "c+S+P+A+N", 20, "30c", 280, true, "p+a+s+1", "recorders",
     200},
    {1, 8, "any", "War Game", "art(g) sound prog", "c+S+P+A+N", 20, "30c", 214, true, "p+a+s+1", "recorders",
     200},

    {2, 0, "any", "Digital Music Player", "prog", "c+S+P", 10, "7c", 30, true, "p+1", "station", 200},
    {2, 1, "any", "Household Database", "prog", "c+S+P", 10, "7c", 30, true, "p+1", "-", 200},
    {2, 2, "any", "Internet Browser", "prog", "c+S+P", 10, "7c", 30, true, "p+1", "-", 200},
    {2, 3, "any", "Personal Accounting Software", "prog", "c+S+P", 10, "7c", 45, true, "p+1", "-", 200},
    {2, 4, "any", "Personal CD Creation", "prog", "c+S+P", 10, "7c", 140, true, "p+1", "-", 200, true},
    {2, 5, "any", "Image Software", "prog", "c+S+P", 10, "14c", 60, true, "p+1", "-", 200},
    {2, 6, "any", "Personal Security Systems", "prog", "c+S+P", 10, "7c", 60, true, "p+1", "-", 200},
    {2, 7, "any", "Personal Sound Recording Software", "prog", "c+S+P", 10, "7c", 45, true, "p+1", "-", 200},
    {2, 8, "any", "Personal Virus Detection Software", "prog", "c+S+P", 10, "7c", 60, true, "p+1", "-", 200},

    {3, 0, "any", "Robot Programming Software", "prog", "S+5", 0, "7c", 160, true, "p+1", "-", 200},
    {3, 1, "any", "Operating System", "prog", "S+5", 0, "-", 365, false, "p+a+1", "-", 200, false, 0,
     "art(s) prog", "S+5+A max10"},
    {3, 2, "any", "Office Suite", "prog", "S+5", 0, "-", 145, false, "p+1", "-", 200},
    {3, 3, "any", "System Booster", "prog", "S+5", 0, "-", 120, false, "p+1", "-", 200},
    {3, 4, "any", "Internet Server", "prog", "S+4", 0, "-", 235, false, "p+1", "-", 200},
    {3, 5, "any", "Movie Player", "prog", "S+3", 0, "-", 120, false, "p+1", "-", 200},
};
// clang-format on

// The letters' values used to read the expressions: each letter lands in its
// own decimal place, so a missing or extra letter shows in the sum.
constexpr int kS = 3;
// kS fills the units, kP the tens, kA the hundreds and kN the thousands: "c+S+P+A+N" at c 2 sums
// 2+3+20+300+4000 = 4325.
constexpr int kP = 20;
constexpr int kA = 300;
constexpr int kN = 4000;
// Tool time, added to making time where a row's toolTime is set.
constexpr int kT = 7;
constexpr TeamSize kTeam{2, 3, 4};  // p+1 = 3, p+a+1 = 6, p+a+s+1 = 10

// Maps one letter to its value. c takes the complexity, capitals take the skill and tool values of
// lettersState, and lower case letters take the team members. Any other letter fails the test and
// counts as 0.
int letter(char c, int complexity) {
    switch (c) {
        case 'c': return complexity;
        case 'S': return kS;
        case 'P': return kP;
        case 'A': return kA;
        case 'N': return kN;
        case 'p': return kTeam.programmers;
        case 'a': return kTeam.artists;
        case 's': return kTeam.soundMakers;
    }
    ADD_FAILURE() << "unknown letter " << c;
    return 0;
}

// Reads "c+S+P-1", "p+a+1" or "S+5+A max10".
int evaluate(const std::string& expression, int complexity) {
    int total = 0;
    int sign = 1;
    std::size_t i = 0;
    std::optional<int> cap;
    // Scans left to right. A sign holds until the next one, a number is read whole with its sign,
    // and a space ends the sum and takes the number after "max" as a cap.
    while (i < expression.size()) {
        const char ch = expression[i];
        if (ch == '+') {
            sign = 1;
            ++i;
        } else if (ch == '-') {
            sign = -1;
            ++i;
        } else if (ch == ' ') {
            // "S+5+A max10" sums 3+5+300 = 308, which the cap brings down to 10.
            cap = std::stoi(expression.substr(expression.find("max") + 3));
            break;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            std::size_t used = 0;
            total += sign * std::stoi(expression.substr(i), &used);
            i += used;
        } else {
            total += sign * letter(ch, complexity);
            ++i;
        }
    }
    // A cap can only lower the sum.
    return cap ? std::min(total, *cap) : total;
}

// "5(c+1)", "30c" or "-".
int complexityPart(const std::string& part, int complexity) {
    if (part == "-") return 0;
    // stoi reads the leading factor and stops at "(" or "c": "7(c+1)" at c 2 gives 21, while "60c"
    // at c -1 gives -60.
    const int factor = std::stoi(part);
    return part.find("(c+1)") != std::string::npos ? factor * (complexity + 1) : factor * complexity;
}

// Writes needs in the catalogue's own order, so the comparison checks that order too, for example
// "art(g) sound prog".
std::string needsText(const Needs& needs) {
    std::string out;
    for (Need need : needs) {
        if (!out.empty()) out += ' ';
        switch (need) {
            case Need::ArtWarn: out += "art(w)"; break;
            case Need::ArtImages: out += "art(i)"; break;
            case Need::ArtClipart: out += "art(c)"; break;
            case Need::ArtGraphics: out += "art(g)"; break;
            case Need::ArtSoftware: out += "art(s)"; break;
            case Need::Sound: out += "sound"; break;
            case Need::Prog: out += "prog"; break;
        }
    }
    return out;
}

std::string extraText(Extra extra) {
    switch (extra) {
        case Extra::None: return "-";
        case Extra::ImageToolOffer: return "image";
        case Extra::SecurityToolOffer: return "security";
        case Extra::SoundToolOffer: return "sound";
        case Extra::VirusToolOffer: return "virus";
        case Extra::ProgrammingToolOffer: return "programming";
        case Extra::WebStationOffer: return "station";
        case Extra::Recorders: return "recorders";
        case Extra::SkipsFinishing: return "skip";
    }
    // Reached only for a value outside the listed enumerators, and it gives a text no row expects.
    return "?";
}

// "not complex" accepts only 0, "others" accepts every other value including -1, and "any" accepts
// all.
bool answers(const char* complexities, int c) {
    const std::string which = complexities;
    if (which == "not complex") return c == 0;
    if (which == "others") return c != 0;
    return true;
}

// Every learned flag set, so the rows of the learned category can be found.
LearnedFlags allLearned() {
    LearnedFlags flags{};
    flags.fill(true);
    return flags;
}

// A state whose creation skill and tool values equal the letter values, so catalogue formulas can
// be compared with evaluate.
GameState lettersState() {
    GameState s;
    s.options.creationSkill = kS;
    s.pgmToolQuality = kP;
    s.artToolQuality = kA;
    s.soundToolQuality = kN;
    s.pgmToolTime = kT;
    return s;
}

}  // namespace

TEST(Catalogue, EveryRuleOfBothWindowsMatchesTheDesignTables) {
    const GameState letters = lettersState();
    for (const DesignRow& row : kDesign) {
        // Every row runs through both the solo CreateSoftware window and the team Project window.
        for (CreationWindow window : {CreationWindow::CreateSoftware, CreationWindow::Project}) {
            const bool team = window == CreationWindow::Project;
            // The complexities tried include -1, which answers sends to "any" and "others" rows.
            for (int c : {-1, 0, 1, 2}) {
                if (!answers(row.complexities, c)) continue;
                const auto rule = findRule(window, row.category, row.type, c, allLearned());
                SCOPED_TRACE(::testing::Message()
                             << row.kind << (team ? " (team)" : " (solo)") << " c=" << c);
                // Personal CD Creation is the only solo-only row, and the Project window must find
                // no rule for it.
                if (team && row.soloOnly) {
                    EXPECT_FALSE(rule);
                    continue;
                }
                ASSERT_TRUE(rule);
                EXPECT_EQ(rule->kind, row.kind);
                EXPECT_EQ(needsText(rule->needs), team && row.teamNeeds ? row.teamNeeds : row.needs);
                // qualityExpression reads its letter values from lettersState and must match the
                // expression's sum.
                EXPECT_EQ(qualityExpression(letters, *rule, c),
                          evaluate(team && row.teamQuality ? row.teamQuality : row.quality, c));
                // An empty chanceAt reads as 0, the design's "no chance".
                EXPECT_EQ(rule->chanceAt.value_or(0), row.chanceAt);
                EXPECT_EQ(extraText(rule->extra), row.extra);
                EXPECT_EQ(rule->lastSlot, row.lastSlot);

                // Team days divide the base by the team expression using integer division.
                // Operating System gives 365 / 6 = 60, with no part and no tool time. Action Game
                // at c 1 gives 30 × 2 + 180 / 10 + 7 = 85, against 247 solo.
                const int base = team && row.teamBase ? row.teamBase : row.base;
                const int days = complexityPart(row.part, c) +
                                 (team ? base / evaluate(row.divisor, c) : base) + (row.toolTime ? kT : 0);
                EXPECT_EQ(makingTime(letters, *rule, window, c, kTeam), days);
            }
        }
    }
}

// Set equality finds rows missing on either side, and the size check catches a duplicated
// catalogue row that the set would merge.
TEST(Catalogue, HasNoRowTheDesignTablesLack) {
    std::set<std::tuple<int, int, std::string>> design;
    for (const DesignRow& row : kDesign) design.insert({row.category, row.type, row.complexities});
    std::set<std::tuple<int, int, std::string>> catalogue;
    for (const CatalogueRow& row : catalogueRows()) {
        const char* which = row.complexity == ComplexityMatch::Any          ? "any"
                            : row.complexity == ComplexityMatch::NotComplex ? "not complex"
                                                                            : "others";
        catalogue.insert({row.category, row.type, which});
    }
    EXPECT_EQ(catalogue, design);
    EXPECT_EQ(catalogueRows().size(), std::size(kDesign));
}

TEST(Catalogue, TypeListsOfEveryCategory) {
    const std::vector<std::vector<std::string>> lists = {
        {"Professional Database Programs", "Professional Image Software", "Professional Security Software",
         "Professional Sound Software", "Professional Spreadsheet", "Professional Virus Detection Software",
         "Professional Web Page Software", "Professional Word Processor", "Programming Software"},
        {"Action/Shooter", "Adventure", "Cards", "Fighting", "Gambling", "Simulation", "Strategy", "Sports",
         "War"},
        {"Digital Music Player", "Household Database Utilities", "Internet Browsers",
         "Personal Accounting Tools", "Personal CD Creation Software", "Personal Image Software",
         "Personal Security Systems", "Personal Sound Recording Studio", "Personal Virus Detection Software"},
    };
    // With no flags learned, the three plain categories give the same lists in both windows. These
    // texts differ from the rule kinds, for example "Action/Shooter" for "Action Game".
    for (CreationWindow window : {CreationWindow::CreateSoftware, CreationWindow::Project})
        for (int category = 0; category < 3; ++category)
            EXPECT_EQ(typeTexts(window, category, LearnedFlags{}), lists[category]) << category;
}

TEST(Catalogue, LearnedProductsShowTheirFlags) {
    const std::vector<std::string> unlearned = {"LEARN HOW TO MAKE ROBOT PROGRAMMING SOFTWARE!",
                                                "LEARN HOW TO MAKE AN OPERATING SYSTEM!",
                                                "LEARN HOW TO MAKE AN OFFICE SUITE!",
                                                "LEARN HOW TO MAKE SYSTEM BOOSTER UTILITIES!",
                                                "LEARN HOW TO MAKE INTERNET SERVERS!",
                                                "LEARN HOW TO MAKE MOVIE PLAYERS!"};
    // Without flags, every learned entry shows its learning prompt, and no complexity finds a rule
    // in category 3.
    for (CreationWindow window : {CreationWindow::CreateSoftware, CreationWindow::Project}) {
        EXPECT_EQ(typeTexts(window, kLearnedCategory, LearnedFlags{}), unlearned);
        for (int type = 0; type < 6; ++type)
            for (int c : {-1, 0, 1, 2}) EXPECT_FALSE(findRule(window, 3, type, c, LearnedFlags{})) << type;
    }

    // With every flag set, the solo window names all six learned types.
    EXPECT_EQ(typeTexts(CreationWindow::CreateSoftware, kLearnedCategory, allLearned()),
              (std::vector<std::string>{"Robot Programming Software", "Operating System", "Office Suite",
                                        "System Booster Utility", "Internet Servers", "Movie Players"}));
    // The team window spells the second entry differently from the solo window.
    EXPECT_EQ(typeTexts(CreationWindow::Project, kLearnedCategory, allLearned())[1], "Operation System");

    // One flag governs one entry.
    LearnedFlags onlyOffice{};
    // Flag 3 belongs to type 2, Office Suite, one place after that type's index.
    onlyOffice[3] = true;
    const auto texts = typeTexts(CreationWindow::CreateSoftware, kLearnedCategory, onlyOffice);
    EXPECT_EQ(texts[2], "Office Suite");
    EXPECT_EQ(texts[1], unlearned[1]);
    EXPECT_TRUE(findRule(CreationWindow::CreateSoftware, 3, 2, 0, onlyOffice));
    EXPECT_FALSE(findRule(CreationWindow::CreateSoftware, 3, 1, 0, onlyOffice));
}

TEST(Catalogue, NoRuleWithoutACategoryOrTypeOrOutsideTheLists) {
    for (CreationWindow window : {CreationWindow::CreateSoftware, CreationWindow::Project}) {
        EXPECT_FALSE(findRule(window, std::nullopt, std::nullopt, 0, allLearned()));
        EXPECT_FALSE(findRule(window, 0, std::nullopt, 0, allLearned()));
        EXPECT_FALSE(findRule(window, std::nullopt, 0, 0, allLearned()));
        // Types run from 0 to 8, so 9 finds nothing, and category 4 finds nothing either.
        EXPECT_FALSE(findRule(window, 0, 9, 0, allLearned()));
        EXPECT_FALSE(findRule(window, 4, 0, 0, allLearned()));
    }
}

// Only games enable the recorders box, and category 3 gives no value. Only the three plain
// categories reset the type prompt.
TEST(Catalogue, ChoosingACategorySetsTheRecordersBox) {
    EXPECT_EQ(recordersEnabledFor(0), false);
    EXPECT_EQ(recordersEnabledFor(1), true);
    EXPECT_EQ(recordersEnabledFor(2), false);
    EXPECT_EQ(recordersEnabledFor(3), std::nullopt);  // left as it was
    for (int category = 0; category < 3; ++category) EXPECT_TRUE(categoryResetsTypePrompt(category));
    EXPECT_FALSE(categoryResetsTypePrompt(3));
}
