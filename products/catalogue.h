#pragma once

// The fixed vocabulary of products the company can make: four categories, the
// types of each, three complexities, and for every type the product rule of
// each creation window, held as constant data.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

// The two creation windows: the player alone (FrmCreateSoftware) or a team (FrmProject).
enum class CreationWindow { CreateSoftware, Project };

// learnedProduct1 to learnedProduct6 of the game state, at indexes 1 to 6.
using LearnedFlags = std::array<bool, 7>;

inline constexpr std::array<std::string_view, 4> kCategoryTexts = {"Office/Work", "Gaming", "General",
                                                                   "Learned Products"};
inline constexpr std::array<std::string_view, 3> kComplexityTexts = {"Not Complex", "Take Some Time On It",
                                                                     "Take A Lot Of Time On It"};
inline constexpr std::string_view kCategoryPrompt = "--Select The Category--";
inline constexpr std::string_view kTypePrompt = "--Select Type--";
inline constexpr std::string_view kComplexityPrompt = "--Select Complexity--";

inline constexpr int kGamingCategory = 1;
inline constexpr int kLearnedCategory = 3;
inline constexpr int kNotComplex = 0;

// One business-software test. The five art tests differ only in their message
// and in whether a failure stops the making (ArtWarn only warns).
enum class Need : std::uint8_t { ArtWarn, ArtImages, ArtClipart, ArtGraphics, ArtSoftware, Sound, Prog };

// The tests of a rule, in the order they are made.
struct Needs {
    std::array<Need, 3> list{};
    int count = 0;

    constexpr const Need* begin() const { return list.data(); }
    constexpr const Need* end() const { return list.data() + count; }
    friend constexpr bool operator==(const Needs&, const Needs&) = default;
};

// The letters a quality expression adds up: c the complexity, S the creation
// skill, P, A, N the programming, art and sound software's quality bonuses.
enum QualityTerm : unsigned { kTermC = 1, kTermS = 2, kTermP = 4, kTermA = 8, kTermN = 16 };

struct QualityExpr {
    unsigned terms = 0;      // QualityTerm bits
    int constant = 0;        // added to the letters
    std::optional<int> cap;  // the quality is at most this
    friend constexpr bool operator==(const QualityExpr&, const QualityExpr&) = default;
};

// factor * (c + shift); a factor of 0 means the rule has no complexity part.
struct ComplexityPart {
    int factor = 0;
    int shift = 0;
    friend constexpr bool operator==(const ComplexityPart&, const ComplexityPart&) = default;
};

// The team sizes that divide a rule's base in the team window: divisor = 1 + the chosen ones.
enum TeamTerm : unsigned { kTeamP = 1, kTeamA = 2, kTeamS = 4 };

// What follows the making of a product.
enum class Extra {
    None,
    ImageToolOffer,
    SecurityToolOffer,
    SoundToolOffer,
    VirusToolOffer,
    ProgrammingToolOffer,
    WebStationOffer,
    Recorders,       // the professional recorders flag is stored with the product
    SkipsFinishing,  // the finishing step is left out
};

// Which chosen complexities a row answers: "Not Complex" only, every other choice (none
// included), or any.
enum class ComplexityMatch { Any, NotComplex, Others };

// How a row reads in the team window where it differs there.
struct TeamVariant {
    const char* typeText = nullptr;  // list text when the learned flag is set
    std::optional<int> base;
    std::optional<Needs> needs;
    std::optional<QualityExpr> quality;
};

// One row of the catalogue.
struct CatalogueRow {
    int category;
    int type;
    ComplexityMatch complexity;
    const char* typeText;   // the list's text (for a learned product: once it has been learned)
    const char* learnText;  // a learned product's text until it is learned; nullptr otherwise
    int learnedFlag;        // 1 to 6 for a learned product, 0 otherwise
    const char* kind;
    Needs needs;
    QualityExpr quality;
    std::optional<int> chanceAt;  // a point may be lost when the quality reaches this
    ComplexityPart part;
    int base;
    bool addsToolTime;     // T, the programming software's time, counts
    unsigned teamDivisor;  // TeamTerm bits
    Extra extra;
    int lastSlot;   // the highest project slot the product may take
    bool soloOnly;  // no rule in the team window
    TeamVariant team;
};

// The whole catalogue, in list order.
const std::vector<CatalogueRow>& catalogueRows();

// A product rule as one window applies it.
struct ProductRule {
    std::string kind;
    Needs needs;
    QualityExpr quality;
    std::optional<int> chanceAt;
    ComplexityPart part;
    int base = 0;
    bool addsToolTime = true;
    unsigned teamDivisor = 0;
    Extra extra = Extra::None;
    int lastSlot = 200;
};

// The rule for a choice made in a window, or nothing: no category or type chosen, a
// product not yet learned, or a type that window cannot make. c is -1 when no
// complexity is chosen.
std::optional<ProductRule> findRule(CreationWindow window, std::optional<int> category,
                                    std::optional<int> type, int complexity, const LearnedFlags& learned);

// The type list of a category as the window shows it.
std::vector<std::string> typeTexts(CreationWindow window, int category, const LearnedFlags& learned);

// After a category is chosen: whether the type list shows its prompt again, and what
// becomes of the recorders box (enabled, disabled, or left as it is).
bool categoryResetsTypePrompt(int category);
std::optional<bool> recordersEnabledFor(int category);

}  // namespace quarnel
