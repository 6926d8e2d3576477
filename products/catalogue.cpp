/*
 * Holds the product catalogue as one constant table and answers the creation windows' questions
 * from it. Each row ties a category, a type and a complexity match to the product's rule and list
 * texts; a type split by complexity has two adjacent rows. findRule() takes the first row that
 * fits the choice and applies the team window's differences. typeTexts() builds a category's list
 * from the same rows, one entry per type. Learned products show their learning text until their
 * flag is set.
 */
#include "products/catalogue.h"

namespace quarnel {

namespace {

using CM = ComplexityMatch;

// Business software tests, in the order they are made.
constexpr Needs kProg{{Need::Prog}, 1};
// The count says how many list entries are read. Unused slots stay at the first enumerator and are
// never reached, so kArtGraphicsSoundProg, with three listed needs, has a count of 3.
constexpr Needs kArtWarnProg{{Need::ArtWarn, Need::Prog}, 2};
constexpr Needs kArtImagesProg{{Need::ArtImages, Need::Prog}, 2};
constexpr Needs kArtClipartProg{{Need::ArtClipart, Need::Prog}, 2};
constexpr Needs kArtGraphicsProg{{Need::ArtGraphics, Need::Prog}, 2};
constexpr Needs kArtGraphicsSoundProg{{Need::ArtGraphics, Need::Sound, Need::Prog}, 3};
constexpr Needs kArtSoftwareProg{{Need::ArtSoftware, Need::Prog}, 2};

// Quality expressions.
constexpr QualityExpr kCSP{kTermC | kTermS | kTermP, 0, std::nullopt};
// Each term bit adds one letter: kCSPA is c + S + P + A, with no constant and no cap.
constexpr QualityExpr kCSPA{kTermC | kTermS | kTermP | kTermA, 0, std::nullopt};
constexpr QualityExpr kCSPAN{kTermC | kTermS | kTermP | kTermA | kTermN, 0, std::nullopt};
constexpr QualityExpr kSPA{kTermS | kTermP | kTermA, 0, std::nullopt};
// S + P - 1, used only by the not-complex web page software.
constexpr QualityExpr kSPMinus1{kTermS | kTermP, -1, std::nullopt};
// S plus a constant and no cap, for the learned products; kS(5) is S + 5.
constexpr QualityExpr kS(int plus) {
    return {kTermS, plus, std::nullopt};
}

// Complexity parts: factor * (c + shift).
constexpr ComplexityPart kNone{0, 0};
// factor * (c + 1)
constexpr ComplexityPart perLevel(int factor) {
    // perLevel(5) at complexity 2 gives 5 * 3 = 15, and at complexity 0 still gives 5.
    return {factor, 1};
}
// factor * c
constexpr ComplexityPart perStep(int factor) {
    // perStep(30) at complexity 2 gives 60, and nothing at complexity 0.
    return {factor, 0};
}

// Team divisors, less the 1 every divisor has.
constexpr unsigned kP = kTeamP;
// kPA lets the programming and art team sizes divide the base; kPAS adds the sound size as well.
constexpr unsigned kPA = kTeamP | kTeamA;
constexpr unsigned kPAS = kTeamP | kTeamA | kTeamS;

// Values for lastSlot, the highest project slot a product may take; only the not-complex card game
// uses the lower one.
constexpr int kAllSlots = 200;
constexpr int kFirst31Slots = 30;

// Every learned product uses it: their rule has no quality at which a point may be lost.
constexpr std::optional<int> kNoChance;

// The team window reads the row as it stands.
constexpr TeamVariant kSame{nullptr, std::nullopt, std::nullopt, std::nullopt};

// clang-format off
const std::vector<CatalogueRow> kRows = {
    // category, type, complexities, list text, text until learned, learned flag, kind,
    // needs, quality, chance -1 at, complexity part, base, T counts, team divisor, extra,
    // last slot, solo only, team window differences

    // Office/Work
    {0, 0, CM::Any, "Professional Database Programs", nullptr, 0, "Professional Database Program",
     kProg, kCSP, 10, perLevel(5), 60, true, kP, Extra::None, kAllSlots, false, kSame},
    {0, 1, CM::Any, "Professional Image Software", nullptr, 0, "Professional Image Software",
     kProg, kCSP, 10, perLevel(5), 100, true, kP, Extra::ImageToolOffer, kAllSlots, false, kSame},
    {0, 2, CM::Any, "Professional Security Software", nullptr, 0, "Professional Security Software",
     kProg, kCSP, 10, perLevel(5), 80, true, kP, Extra::SecurityToolOffer, kAllSlots, false, kSame},
    {0, 3, CM::Any, "Professional Sound Software", nullptr, 0, "Professional Sound Software",
     kProg, kCSP, 10, perLevel(10), 150, true, kP, Extra::SoundToolOffer, kAllSlots, false, kSame},
    {0, 4, CM::Any, "Professional Spreadsheet", nullptr, 0, "Professional Speadsheet",
     kArtWarnProg, kCSPA, 10, perLevel(7), 60, true, kPA, Extra::None, kAllSlots, false, kSame},
    {0, 5, CM::Any, "Professional Virus Detection Software", nullptr, 0, "Professional Virus Detection Software",
     kProg, kCSP, 10, perLevel(7), 30, true, kP, Extra::VirusToolOffer, kAllSlots, false, kSame},
    {0, 6, CM::NotComplex, "Professional Web Page Software", nullptr, 0, "Professional Web Page Software",
     kProg, kSPMinus1, 10, kNone, 30, true, kP, Extra::SkipsFinishing, kAllSlots, false, kSame},
    {0, 6, CM::Others, "Professional Web Page Software", nullptr, 0, "Professional Web Page Software",
     kArtImagesProg, kCSPA, 20, perLevel(7), 30, true, kPA, Extra::None, kAllSlots, false, kSame},
    {0, 7, CM::Any, "Professional Word Processor", nullptr, 0, "Professional Word Processor",
     kArtClipartProg, kCSPA, 20, perLevel(7), 60, true, kPA, Extra::None, kAllSlots, false, kSame},
    {0, 8, CM::Any, "Programming Software", nullptr, 0, "Programming Software",
     kProg, kCSP, 10, perLevel(14), 90, true, kP, Extra::ProgrammingToolOffer, kAllSlots, false, kSame},

    // Gaming
    {1, 0, CM::Any, "Action/Shooter", nullptr, 0, "Action Game",
     kArtGraphicsSoundProg, kCSPAN, 20, perLevel(30), 180, true, kPAS, Extra::Recorders, kAllSlots, false, kSame},
    {1, 1, CM::Any, "Adventure", nullptr, 0, "Adventure Game",
     kArtGraphicsSoundProg, kCSPAN, 20, perLevel(20), 150, true, kPAS, Extra::Recorders, kAllSlots, false, kSame},
    {1, 2, CM::NotComplex, "Cards", nullptr, 0, "Card Game",
     kArtGraphicsProg, kSPA, 20, kNone, 20, true, kPA, Extra::None, kFirst31Slots, false, kSame},
    {1, 2, CM::Others, "Cards", nullptr, 0, "Card Game",
     kArtGraphicsSoundProg, kCSPAN, 20, perLevel(5), 30, true, kPAS, Extra::None, kAllSlots, false, kSame},
    {1, 3, CM::Any, "Fighting", nullptr, 0, "Fighting Game",
     kArtGraphicsSoundProg, kCSPAN, 20, perLevel(14), 200, true, kPAS, Extra::Recorders, kAllSlots, false, kSame},
    {1, 4, CM::Any, "Gambling", nullptr, 0, "Gambling Game",
     kArtGraphicsSoundProg, kCSPAN, 20, perStep(30), 30, true, kPAS, Extra::Recorders, kAllSlots, false, kSame},
    {1, 5, CM::Any, "Simulation", nullptr, 0, "Simulation Game",
     kArtGraphicsSoundProg, kCSPAN, 20, perStep(60), 14, true, kPAS, Extra::Recorders, kAllSlots, false,
     {nullptr, 30, std::nullopt, std::nullopt}},
    {1, 6, CM::Any, "Strategy", nullptr, 0, "Strategy Game",
     kArtGraphicsSoundProg, kCSPAN, 20, perStep(30), 60, true, kPAS, Extra::Recorders, kAllSlots, false, kSame},
    {1, 7, CM::Any, "Sports", nullptr, 0, "Sports Game",
     kArtGraphicsSoundProg, kCSPAN, 20, perStep(30), 280, true, kPAS, Extra::Recorders, kAllSlots, false, kSame},
    {1, 8, CM::Any, "War", nullptr, 0, "War Game",
     kArtGraphicsSoundProg, kCSPAN, 20, perStep(30), 214, true, kPAS, Extra::Recorders, kAllSlots, false, kSame},

    // General
    {2, 0, CM::Any, "Digital Music Player", nullptr, 0, "Digital Music Player",
     kProg, kCSP, 10, perStep(7), 30, true, kP, Extra::WebStationOffer, kAllSlots, false, kSame},
    {2, 1, CM::Any, "Household Database Utilities", nullptr, 0, "Household Database",
     kProg, kCSP, 10, perStep(7), 30, true, kP, Extra::None, kAllSlots, false, kSame},
    {2, 2, CM::Any, "Internet Browsers", nullptr, 0, "Internet Browser",
     kProg, kCSP, 10, perStep(7), 30, true, kP, Extra::None, kAllSlots, false, kSame},
    {2, 3, CM::Any, "Personal Accounting Tools", nullptr, 0, "Personal Accounting Software",
     kProg, kCSP, 10, perStep(7), 45, true, kP, Extra::None, kAllSlots, false, kSame},
    {2, 4, CM::Any, "Personal CD Creation Software", nullptr, 0, "Personal CD Creation",
     kProg, kCSP, 10, perStep(7), 140, true, kP, Extra::None, kAllSlots, true, kSame},
    {2, 5, CM::Any, "Personal Image Software", nullptr, 0, "Image Software",
     kProg, kCSP, 10, perStep(14), 60, true, kP, Extra::None, kAllSlots, false, kSame},
    {2, 6, CM::Any, "Personal Security Systems", nullptr, 0, "Personal Security Systems",
     kProg, kCSP, 10, perStep(7), 60, true, kP, Extra::None, kAllSlots, false, kSame},
    {2, 7, CM::Any, "Personal Sound Recording Studio", nullptr, 0, "Personal Sound Recording Software",
     kProg, kCSP, 10, perStep(7), 45, true, kP, Extra::None, kAllSlots, false, kSame},
    {2, 8, CM::Any, "Personal Virus Detection Software", nullptr, 0, "Personal Virus Detection Software",
     kProg, kCSP, 10, perStep(7), 60, true, kP, Extra::None, kAllSlots, false, kSame},

    // Learned Products
    {3, 0, CM::Any, "Robot Programming Software", "LEARN HOW TO MAKE ROBOT PROGRAMMING SOFTWARE!", 1,
     "Robot Programming Software", kProg, kS(5), kNoChance, perStep(7), 160, true, kP, Extra::None, kAllSlots,
     false, kSame},
    {3, 1, CM::Any, "Operating System", "LEARN HOW TO MAKE AN OPERATING SYSTEM!", 2, "Operating System", kProg,
     kS(5), kNoChance, kNone, 365, false, kPA, Extra::None, kAllSlots, false,
     {"Operation System", std::nullopt, kArtSoftwareProg, QualityExpr{kTermS | kTermA, 5, 10}}},
    {3, 2, CM::Any, "Office Suite", "LEARN HOW TO MAKE AN OFFICE SUITE!", 3, "Office Suite", kProg, kS(5),
     kNoChance, kNone, 145, false, kP, Extra::None, kAllSlots, false, kSame},
    {3, 3, CM::Any, "System Booster Utility", "LEARN HOW TO MAKE SYSTEM BOOSTER UTILITIES!", 4, "System Booster",
     kProg, kS(5), kNoChance, kNone, 120, false, kP, Extra::None, kAllSlots, false, kSame},
    {3, 4, CM::Any, "Internet Servers", "LEARN HOW TO MAKE INTERNET SERVERS!", 5, "Internet Server", kProg,
     kS(4), kNoChance, kNone, 235, false, kP, Extra::None, kAllSlots, false, kSame},
    {3, 5, CM::Any, "Movie Players", "LEARN HOW TO MAKE MOVIE PLAYERS!", 6, "Movie Player", kProg, kS(3),
     kNoChance, kNone, 120, false, kP, Extra::None, kAllSlots, false, kSame},
};
// clang-format on

bool matches(ComplexityMatch match, int complexity) {
    // A chosen complexity of -1 (none) is not kNotComplex, so it matches Others and Any rows.
    switch (match) {
        case CM::Any: return true;
        case CM::NotComplex: return complexity == kNotComplex;
        case CM::Others: return complexity != kNotComplex;
    }
    // Reached only for a value outside the enum.
    return false;
}

// Flag 0 marks a row that needs no learning; otherwise the flag's index in the game state's
// learned flags decides.
bool learned(const CatalogueRow& row, const LearnedFlags& flags) {
    return row.learnedFlag == 0 || flags[static_cast<std::size_t>(row.learnedFlag)];
}

}  // namespace

const std::vector<CatalogueRow>& catalogueRows() {
    return kRows;
}

std::optional<ProductRule> findRule(CreationWindow window, std::optional<int> category,
                                    std::optional<int> type, int complexity, const LearnedFlags& flags) {
    // Without a category or a type there is nothing to look up, whatever the complexity.
    if (!category || !type) return std::nullopt;
    const bool team = window == CreationWindow::Project;
    for (const CatalogueRow& row : kRows) {
        if (row.category != *category || row.type != *type || !matches(row.complexity, complexity)) continue;
        // The first fitting row settles the answer. An unlearned product, or a solo-only one asked
        // for in the team window, gives no rule rather than a later row's rule.
        if (!learned(row, flags) || (team && row.soloOnly)) return std::nullopt;
        ProductRule rule{row.kind, row.needs,        row.quality,     row.chanceAt, row.part,
                         row.base, row.addsToolTime, row.teamDivisor, row.extra,    row.lastSlot};
        // Only the team window reads the row's differences; kSame rows have none, so their rule is
        // the row's own. The team Simulation rule has base 30 instead of 14. The team Operating
        // System tests art software before programming and scores S + A + 5, at most 10.
        if (team) {
            if (row.team.base) rule.base = *row.team.base;
            if (row.team.needs) rule.needs = *row.team.needs;
            if (row.team.quality) rule.quality = *row.team.quality;
        }
        return rule;
    }
    return std::nullopt;
}

std::vector<std::string> typeTexts(CreationWindow window, int category, const LearnedFlags& flags) {
    std::vector<std::string> texts;
    int lastType = -1;
    for (const CatalogueRow& row : kRows) {
        // Rows of one type sit next to each other, so comparing with the last type taken lists a
        // split type once, with its first row's texts. A category with no rows gives an empty
        // list.
        if (row.category != category || row.type == lastType) continue;
        lastType = row.type;
        // An unlearned product shows its learning text in both windows. The team window's own
        // text, set only for the operating system, applies once the product is learned.
        if (!learned(row, flags))
            texts.emplace_back(row.learnText);
        else if (window == CreationWindow::Project && row.team.typeText)
            texts.emplace_back(row.team.typeText);
        else
            texts.emplace_back(row.typeText);
    }
    return texts;
}

// True for the first three categories; the learned category, a negative value (none chosen) or a
// higher value keep the type list as it is.
bool categoryResetsTypePrompt(int category) {
    return category >= 0 && category < kLearnedCategory;
}

// Nothing changes for the learned category or no category; otherwise the recorders box is enabled
// only for gaming, so Office/Work and General disable it.
std::optional<bool> recordersEnabledFor(int category) {
    if (category == kLearnedCategory || category < 0) return std::nullopt;
    return category == kGamingCategory;
}

}  // namespace quarnel
