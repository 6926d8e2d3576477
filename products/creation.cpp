/*
 * Turns a creation window's choices into a stored product. makeProduct finds the rule, checks the
 * business software it needs, works out the starting quality and making days, asks the player to
 * accept, and then writes the product into the first free project slot. A tool or web-station
 * offer follows, then the finishing bonuses. closeCreation runs later, when the window closes, and
 * chains the filled slot's completion day onto the slot below.
 */
#include "products/creation.h"

#include <algorithm>

#include "state/numbers.h"

namespace quarnel {

namespace {

// What each business-software test looks at and says when it fails.
struct NeedTest {
    Need need;
    const char* message;
    MessageIcon icon;
    bool stops;
};

constexpr NeedTest kNeedTests[] = {
    {Need::ArtWarn, "You need art software to create sample clipart!", MessageIcon::Warning, false},
    {Need::ArtImages, "You need an art program to create sample images!", MessageIcon::Warning, true},
    {Need::ArtClipart, "You need an art program to create the clipart!", MessageIcon::None, true},
    {Need::ArtGraphics, "You need an art program to create the graphics!", MessageIcon::None, true},
    {Need::ArtSoftware, "You need art software!", MessageIcon::None, true},
    {Need::Sound, "You need a sound editing program to create all the necessary sounds!",
     MessageIcon::Warning, true},
    {Need::Prog, "You need programming software!", MessageIcon::None, true},
};

// A need with no entry in the table falls back to the first entry's message and flags.
const NeedTest& testOf(Need need) {
    for (const NeedTest& test : kNeedTests)
        if (test.need == need) return test;
    return kNeedTests[0];
}

// Sound and Prog are met by a named sound or programming tool; every other need, all of them art
// ones, is met by any named art tool.
bool present(const GameState& state, Need need) {
    switch (need) {
        case Need::Sound: return !state.soundToolName.empty();
        case Need::Prog: return !state.pgmToolName.empty();
        default: return !state.artToolName.empty();
    }
}

// Whole-number division that drops the remainder toward zero (never "-0").
double half(double q) {
    return wholeDivide(q, 2) + 0.0;
}

// The five offers to adopt a new product as the company's own tool.
struct ToolOffer {
    Extra extra;
    const char* question;
    MessageIcon icon;
    void (*adopt)(GameState& state, const std::string& name, double q);
};

// With q = 7, which halves to 3, an adopted image or sound tool gets quality 2, security gets
// level 300 and virus protection gets 400. A programming tool takes q - 1 = 6, unhalved.
const ToolOffer kToolOffers[] = {
    {Extra::ImageToolOffer, "Would you like to make this your image editing software?", MessageIcon::Warning,
     [](GameState& s, const std::string& name, double q) {
         s.artToolName = name;
         s.artToolQuality = half(q) - 1;
     }},
    {Extra::SecurityToolOffer, "Would you like to make this your new security software?", MessageIcon::None,
     [](GameState& s, const std::string& name, double q) {
         s.securityToolName = name;
         s.securityLevel = half(q) * 100;
     }},
    {Extra::SoundToolOffer, "Would you like to make this your new sound editing software?",
     MessageIcon::Warning,
     [](GameState& s, const std::string& name, double q) {
         s.soundToolName = name;
         s.soundToolQuality = half(q) - 1;
     }},
    {Extra::VirusToolOffer, "Would you like to make this your new virus detection system?",
     MessageIcon::Warning,
     [](GameState& s, const std::string& name, double q) {
         s.virusToolName = name;
         s.virusProtection = (half(q) + 1) * 100;
     }},
    {Extra::ProgrammingToolOffer,
     "Would you like to make this your new programming software for other programs?", MessageIcon::Warning,
     [](GameState& s, const std::string& name, double q) {
         s.pgmToolName = name;  // the tool's time stays as it was
         s.pgmToolQuality = q - 1;
     }},
};

// The question only appears when more than 4 MB of web space is free. The station takes 5 MB plus
// the whole part of twice a random draw. Accepting uses that space and marks the station set up.
// If the slot still holds a product, its quality also rises by one, never above 10 (q = 9.5 gives
// 10).
void offerWebStation(GameState& state, Dialogs& dialogs, Random& random, int slot, double q) {
    if (!(state.webSpaceMB > 4)) return;
    const double size = 5 + intFloor(2 * random.next());
    const std::string question =
        "Would you like to set up a web station for your music player? You would have " +
        plainNumber(state.webSpaceMB - size) + " MB of web space left.";
    if (!dialogs.ask(question, QuestionButtons::YesNo, MessageIcon::None)) return;
    if (!state.projDoneDay[slot].empty()) state.projQuality[slot] = std::min(q + 1, 10.0);
    state.webSpaceMB -= size;
    state.musicStationSetUp = true;
}

// One plus the chosen members of each kind the rule's flags name. With the programmer and artist
// flags, 3 programmers and 2 artists give 6, and an empty team gives 1, so the division never uses
// zero.
int divisor(const ProductRule& rule, const TeamSize& team) {
    int d = 1;
    if (rule.teamDivisor & kTeamP) d += team.programmers;
    if (rule.teamDivisor & kTeamA) d += team.artists;
    if (rule.teamDivisor & kTeamS) d += team.soundMakers;
    return d;
}

}  // namespace

std::optional<ProductRule> ruleFor(const GameState& state, const CreationOrder& order) {
    return findRule(order.window, order.category, order.type, order.complexity, state.learnedProduct);
}

// A need that is already met is skipped. A failed test whose stops flag is false only shows its
// message and the loop goes on, so one rule can show several messages before a stopping test
// returns false.
bool checkNeeds(const GameState& state, Dialogs& dialogs, const ProductRule& rule) {
    for (Need need : rule.needs) {
        if (present(state, need)) continue;
        const NeedTest& test = testOf(need);
        dialogs.message(test.message, test.icon);
        if (test.stops) return false;
    }
    return true;
}

// Starts from the rule's constant and adds each flagged term. For example, constant 1 with the
// complexity and skill terms, complexity 2 and skill 3 gives 6, which a cap of 5 cuts to 5. An
// unchosen complexity adds -1.
double qualityExpression(const GameState& state, const ProductRule& rule, int complexity) {
    const QualityExpr& e = rule.quality;
    double q = e.constant;
    if (e.terms & kTermC) q += complexity;
    if (e.terms & kTermS) q += state.options.creationSkill;
    if (e.terms & kTermP) q += state.pgmToolQuality.num();
    if (e.terms & kTermA) q += state.artToolQuality;
    if (e.terms & kTermN) q += state.soundToolQuality;
    if (e.cap) q = std::min(q, static_cast<double>(*e.cap));
    return q;
}

double startingQuality(const GameState& state, Random& random, const ProductRule& rule, int complexity) {
    double q = qualityExpression(state, rule, complexity);
    // Only a quality at or above the rule's threshold risks the loss; a rule without a threshold
    // keeps the expression unchanged.
    if (rule.chanceAt && q >= *rule.chanceAt) q -= intFloor(2 * random.next());
    return q;
}

double makingTime(const GameState& state, const ProductRule& rule, CreationWindow window, int complexity,
                  const TeamSize& team) {
    // For factor 10, shift 1 and complexity 2 the part is 30. In the team window a base of 60 with
    // divisor 3 becomes 20, and a tool time of -2 brings the total to 48. The solo window uses the
    // base undivided.
    const double part = rule.part.factor * (complexity + rule.part.shift);
    const double base =
        window == CreationWindow::Project ? wholeDivide(rule.base, divisor(rule, team)) : rule.base;
    const double toolTime = rule.addsToolTime ? state.pgmToolTime.num() : 0;
    return part + base + toolTime;
}

std::optional<int> firstFreeSlotFor(const GameState& state, const ProductRule& rule) {
    // lastSlot is clamped to the slot range. A slot counts as free only when its completion day is
    // empty, whatever its name holds.
    const int last = std::min(rule.lastSlot, kProjectSlots - 1);
    for (int i = 0; i <= last; ++i)
        if (state.projDoneDay[i].empty()) return i;
    return std::nullopt;
}

void runOffer(GameState& state, Dialogs& dialogs, Random& random, const ProductRule& rule, int slot, double q,
              const std::string& name) {
    // The web station has its own flow. For any other extra only the matching tool offer runs, and
    // a rule whose extra matches no offer gets no question. Declining leaves the state untouched.
    if (rule.extra == Extra::WebStationOffer) {
        offerWebStation(state, dialogs, random, slot, q);
        return;
    }
    for (const ToolOffer& offer : kToolOffers) {
        if (offer.extra != rule.extra) continue;
        if (!dialogs.ask(offer.question, QuestionButtons::YesNo, offer.icon)) return;
        // A tool without a name would count as no tool at all, so an unnamed
        // product is adopted under its kind.
        offer.adopt(state, name.empty() ? rule.kind : name, q);
        return;
    }
}

void finishProduct(GameState& state, Random& random, const CreationOrder& order, int slot) {
    // A virus may have wiped the slot while a message was on screen; there is
    // nothing left to finish then.
    if (state.projDoneDay[slot].empty()) return;

    // The recorders charge needs the box both ticked and enabled and the full cost in cash;
    // otherwise nothing is paid and quality is unchanged.
    if (order.recordersTicked && order.recordersEnabled && state.cash.value() >= kRecordersCost) {
        state.cash.add(-kRecordersCost);
        state.projQuality[slot] += 1;
    }
    if (order.window == CreationWindow::Project) {
        if (state.hasVP) state.projDoneDay[slot] -= 10;
        return;
    }
    // Team products stop above with only the VP shortening of 10 days. Here, training level 2 adds
    // 4 quality and takes 10 days off. The completion day is an absolute game day, so a result
    // below day 20 is replaced by a random day, the whole part of 50r.
    const double training = state.trainingLevel.num();
    state.projQuality[slot] += 2 * training;
    state.projDoneDay[slot] -= 5 * training;
    if (state.projDoneDay[slot].num() < 20) state.projDoneDay[slot] = intFloor(50 * random.next());
}

// The steps run in this order so nothing is stored before the player accepts the days shown; the
// free slot is looked up only after acceptance.
MakeResult makeProduct(GameState& state, Dialogs& dialogs, Random& random, const CreationOrder& order) {
    const std::optional<ProductRule> rule = ruleFor(state, order);
    if (!rule) return {MakeOutcome::NoRule, std::nullopt};
    if (!checkNeeds(state, dialogs, *rule)) return {MakeOutcome::MissingSoftware, std::nullopt};

    const double q = startingQuality(state, random, *rule, order.complexity);
    const double days = makingTime(state, *rule, order.window, order.complexity, order.team);
    if (!dialogs.ask("It will take " + plainNumber(days) + " days to make. Do you accept?",
                     QuestionButtons::YesNo, MessageIcon::None, kAcceptTitle))
        return {MakeOutcome::Declined, std::nullopt};

    const std::optional<int> free = firstFreeSlotFor(state, *rule);
    if (!free) {
        dialogs.message(rule->lastSlot < kProjectSlots - 1 ? kNoFreeCardSlotMessage : kNoFreeSlotMessage,
                        MessageIcon::Warning);
        return {MakeOutcome::NoFreeSlot, std::nullopt};
    }
    const int s = *free;
    state.projDoneDay[s] = state.currentDay + days;
    state.projName[s] = order.name;
    state.projKind[s] = rule->kind;
    state.projQuality[s] = q;
    state.projDemo[s] = order.demo ? 1 : 0;
    if (rule->extra == Extra::Recorders) state.projRecorders[s] = order.recordersTicked ? 1 : 0;

    runOffer(state, dialogs, random, *rule, s, q, order.name);
    dialogs.message(order.name + " will be made!");
    if (rule->extra != Extra::SkipsFinishing) finishProduct(state, random, order, s);
    return {MakeOutcome::Made, s};
}

// Only slots above 0 chain to the slot below. If the slot below finishes on day 120 and the own
// slot on day 150, the own slot becomes 270. filledSlot is cleared in every case, so a second
// close adds nothing.
void closeCreation(GameState& state, std::optional<int>& filledSlot) {
    if (filledSlot && *filledSlot > 0 && *filledSlot < kProjectSlots) {
        Maybe& own = state.projDoneDay[*filledSlot];
        const Maybe& below = state.projDoneDay[*filledSlot - 1];
        if (!own.empty() && !below.empty()) own += below.num();
    }
    filledSlot.reset();
}

}  // namespace quarnel
