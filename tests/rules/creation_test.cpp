/*
 * Tests for building a product from a CreationOrder. Each test sets up a GameState, queues dialog
 * answers in ScriptedDialogs and random draws in ScriptedRandom, then calls makeProduct and checks
 * the boxes shown, the MakeResult and the project slot arrays. The tests show this order inside
 * makeProduct: the needed-software checks, the quality draw, the time question, the free-slot
 * search, finishing steps such as training and recorders, any offer, and finally the "will be
 * made!" message. closeCreation runs afterwards, on the slot that makeProduct returned. ruleFor,
 * startingQuality and qualityExpression are tested on their own, as pieces of that same path.
 */
#include "products/creation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ScriptedRandom;
using quarnel::test::ShownBox;

namespace {

// Category numbers as the order passes them. Tests that use kLearned fill learnedProduct first, so
// learned types have a rule to find.
constexpr int kOffice = 0, kGaming = 1, kGeneral = 2, kLearned = 3;
// The solo window counts training and redraws early completion days. The team window counts
// order.team and the VP instead.
constexpr CreationWindow kSolo = CreationWindow::CreateSoftware;
constexpr CreationWindow kTeam = CreationWindow::Project;

// A company that owns every kind of business software, on day 100.
GameState equippedCompany() {
    // With creationSkill 4 and every tool quality at 1, a database of complexity 1 starts at
    // quality 1 + 4 + 1 = 6. On day 100 it is done on day 100 + 10 + 60 = 170.
    GameState s;
    s.cash.set(100000);
    s.currentDay = 100;
    s.options.creationSkill = 4;
    s.pgmToolName = "Coder";
    s.pgmToolQuality = 1;
    // With a tool time of 0, the day counts in the tests come from the rule alone unless a test
    // sets this.
    s.pgmToolTime = 0;
    s.artToolName = "Painter";
    s.artToolQuality = 1;
    s.soundToolName = "Mixer";
    s.soundToolQuality = 1;
    return s;
}

// Category and type are optionals, and tests reset them to mean nothing was chosen. A complexity
// of -1 stands for no complexity.
CreationOrder order(int category, int type, int complexity, CreationWindow window = kSolo,
                    std::string name = "Thing") {
    CreationOrder o;
    o.window = window;
    o.category = category;
    o.type = type;
    o.complexity = complexity;
    o.name = std::move(name);
    return o;
}

// Fills slots first..last with made products.
void occupy(GameState& s, int first, int last, double doneDay = 50) {
    // A slot counts as taken while its projDoneDay is set. Clearing that day frees the slot again,
    // as the lowest-free-slot test shows.
    for (int i = first; i <= last; ++i) {
        s.projDoneDay[i] = doneDay;
        s.projName[i] = "Old " + std::to_string(i);
    }
}

// The parts of the state a failed Make must leave alone.
struct Snapshot {
    // Only the fields a failed or declined make could touch: slot arrays, cash, tool names and web
    // space. The defaulted == compares each one.
    ProjectList doneDay;
    ProjectTexts names;
    ProjectList quality;
    double cash;
    std::string pgm, art, sound, security, virus;
    double webSpace;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const GameState& s) {
    return {s.projDoneDay, s.projName,      s.projQuality,      s.cash.value(),  s.pgmToolName,
            s.artToolName, s.soundToolName, s.securityToolName, s.virusToolName, s.webSpaceMB};
}

// Finds the time question by its title. It returns null when makeProduct stopped before asking,
// which tells a missing-software stop apart from a make that went on.
const ShownBox* acceptQuestion(const ScriptedDialogs& d) {
    for (const auto& box : d.shown)
        if (box.kind == ShownBox::Kind::Question && box.title == kAcceptTitle) return &box;
    return nullptr;
}

}  // namespace

// ----- the business software each rule needs -----

TEST(CreationNeeds, TestedInOrderAndOnlyTheArtWarningLetsTheMakingGoOn) {
    // Only this art warning lets the make continue. Every other message in the table ends it with
    // MissingSoftware.
    const std::string art_w = "You need art software to create sample clipart!";
    const std::string prog = "You need programming software!";
    const std::string sound = "You need a sound editing program to create all the necessary sounds!";
    const std::string graphics = "You need an art program to create the graphics!";
    const struct {
        const char* what;
        CreationOrder order;
        bool art, sound, prog;
        std::vector<std::string> messages;
        // When goesOn is set, the make reaches the time question, and the loop declines it.
        bool goesOn;
    } cases[] = {
        {"spreadsheet without art", order(kOffice, 4, 0), false, true, true, {art_w}, true},
        {"spreadsheet without art or programming",
         order(kOffice, 4, 0),
         false,
         true,
         false,
         {art_w, prog},
         false},
        {"database without programming", order(kOffice, 0, 0), true, true, false, {prog}, false},
        {"web pages, complex, without art",
         order(kOffice, 6, 1),
         false,
         true,
         true,
         {"You need an art program to create sample images!"},
         false},
        {"simple web pages need no art", order(kOffice, 6, 0), false, false, true, {}, true},
        {"word processor without art",
         order(kOffice, 7, 2),
         false,
         true,
         true,
         {"You need an art program to create the clipart!"},
         false},
        {"action game with nothing", order(kGaming, 0, 0), false, false, false, {graphics}, false},
        {"action game with art only", order(kGaming, 0, 0), true, false, false, {sound}, false},
        {"action game without programming", order(kGaming, 0, 0), true, true, false, {prog}, false},
        {"simple cards need no sound", order(kGaming, 2, 0), true, false, true, {}, true},
        {"other cards need sound", order(kGaming, 2, -1), true, false, true, {sound}, false},
        {"team operating system without art",
         order(kLearned, 1, 0, kTeam),
         false,
         false,
         true,
         {"You need art software!"},
         false},
        {"solo operating system needs no art", order(kLearned, 1, 0), false, false, true, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = equippedCompany();
        // Makes every learned type available, so that only the missing tools decide each case.
        s.learnedProduct.fill(true);
        // An empty tool name means the company lacks that tool, whatever its quality says.
        if (!c.art) s.artToolName = "";
        if (!c.sound) s.soundToolName = "";
        if (!c.prog) s.pgmToolName = "";
        // Taken before the make. Both a MissingSoftware stop and a declined question must leave
        // these fields unchanged.
        const Snapshot before = snapshot(s);
        ScriptedDialogs d;
        ScriptedRandom r;
        // Answers are queued only when the question is expected. A stopped make asks nothing, so
        // no answer is consumed.
        if (c.goesOn) d.answer(false);  // decline the time, so only the tests are seen
        const MakeResult result = makeProduct(s, d, r, c.order);

        // Only Message boxes are collected, so the time question is kept out of the list and the
        // order of the messages is checked.
        std::vector<std::string> messages;
        for (const auto& box : d.shown)
            if (box.kind == ShownBox::Kind::Message) messages.push_back(box.text);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(result.outcome, c.goesOn ? MakeOutcome::Declined : MakeOutcome::MissingSoftware);
        EXPECT_EQ(acceptQuestion(d) != nullptr, c.goesOn);
        EXPECT_TRUE(snapshot(s) == before);
    }
}

TEST(CreationNeeds, MessagesCarryTheirIcons) {
    const struct {
        CreationOrder order;
        MessageIcon icon;
    } cases[] = {
        {order(kOffice, 4, 0), MessageIcon::Warning},  // art (w)
        {order(kOffice, 6, 1), MessageIcon::Warning},  // art (i)
        {order(kOffice, 7, 1), MessageIcon::None},     // art (c)
        {order(kGaming, 0, 1), MessageIcon::None},     // art (g)
    };
    // Both art and programming are removed, so the first box is always the art message, and
    // front() checks its icon.
    for (const auto& c : cases) {
        GameState s = equippedCompany();
        s.artToolName = "";
        s.pgmToolName = "";
        ScriptedDialogs d;
        ScriptedRandom r;
        makeProduct(s, d, r, c.order);
        ASSERT_FALSE(d.shown.empty());
        EXPECT_EQ(d.shown.front().icon, c.icon) << d.shown.front().text;
    }
    // With only sound missing, an action game shows a single Warning box. Since that is the only
    // box shown, the make stops before the time question.
    GameState s = equippedCompany();
    s.soundToolName = "";
    ScriptedDialogs d;
    ScriptedRandom r;
    makeProduct(s, d, r, order(kGaming, 0, 1));
    ASSERT_EQ(d.shown.size(), 1u);
    EXPECT_EQ(d.shown[0].icon, MessageIcon::Warning);
}

// The art warning still lets the spreadsheet go on, and the art quality is counted without the
// tool. Quality is complexity 1 + skill 2 + programming 0 + art 3 = 6.
TEST(CreationNeeds, SpreadsheetWithoutArtUsesTheArtQualityItHas) {
    GameState s = equippedCompany();
    s.artToolName = "";
    s.artToolQuality = 3;
    s.pgmToolQuality = 0;
    s.options.creationSkill = 2;
    ScriptedDialogs d;
    ScriptedRandom r;
    d.answer(true);
    const MakeResult result = makeProduct(s, d, r, order(kOffice, 4, 1));
    ASSERT_EQ(result.outcome, MakeOutcome::Made);
    EXPECT_EQ(s.projQuality[0].num(), 1 + 2 + 0 + 3);
}

// A missing category, a missing type, or a combination with no rule gives NoRule. The window
// closes, no box is shown and the state is untouched.
TEST(CreationRule, NothingChosenOrNothingMatchingClosesSilently) {
    CreationOrder noCategory = order(kOffice, 0, 0);
    noCategory.category.reset();
    CreationOrder noType = order(kOffice, 0, 0);
    noType.type.reset();
    const CreationOrder cases[] = {noCategory, noType, order(kLearned, 0, 0), order(kGeneral, 4, 1, kTeam)};
    for (const CreationOrder& o : cases) {
        GameState s = equippedCompany();
        const Snapshot before = snapshot(s);
        ScriptedDialogs d;
        ScriptedRandom r;
        const MakeResult result = makeProduct(s, d, r, o);
        EXPECT_EQ(result.outcome, MakeOutcome::NoRule);
        EXPECT_EQ(result.after(), WindowAfter::Close);
        EXPECT_TRUE(d.shown.empty());
        EXPECT_TRUE(snapshot(s) == before);
    }
}

// ----- starting quality and time -----

TEST(CreationQuality, OnePointMayGoOnceTheThresholdIsReached) {
    const struct {
        CreationOrder order;
        int skill;
        double draw;
        double quality;
        int draws;
    } cases[] = {
        // database: c+S+P with P = 1, a chance at 10
        {order(kOffice, 0, 2), 6, 0.49, 9, 0},   // 2 + 6 + 1 = 9: no chance
        {order(kOffice, 0, 2), 7, 0.49, 10, 1},  // reaches 10: kept below one half
        {order(kOffice, 0, 2), 7, 0.5, 9, 1},    // lost from one half on
        {order(kOffice, 0, 2), 7, 0.999, 9, 1},
        // word processor: c+S+P+A, a chance at 20
        {order(kOffice, 7, 2), 15, 0.9, 19, 0},
        {order(kOffice, 7, 2), 16, 0.9, 19, 1},
        // learned products never lose a point
        {order(kLearned, 2, 0), 15, 0.9, 20, 0},
    };
    // Databases sum complexity, skill and programming quality, and get one chance to lose a point
    // at 10. Word processors add art quality and get their chance at 20. A draw below 0.5 keeps
    // the point, and 0.5 or more loses it.
    for (const auto& c : cases) {
        GameState s = equippedCompany();
        s.learnedProduct.fill(true);
        s.options.creationSkill = c.skill;
        ScriptedRandom r{c.draw};
        // The rule is looked up directly, so startingQuality can be tested without dialogs.
        const auto rule = ruleFor(s, c.order);
        ASSERT_TRUE(rule);
        EXPECT_EQ(startingQuality(s, r, *rule, c.order.complexity), c.quality) << c.skill << " " << c.draw;
        // Below the threshold, no draw is taken at all.
        EXPECT_EQ(r.drawn, c.draws);
    }
}

TEST(CreationQuality, DecliningAndMakingAgainDrawsAfresh) {
    GameState s = equippedCompany();
    // Lands exactly on the threshold, so each make takes one draw.
    s.options.creationSkill = 8;  // 1 + 8 + 1 = 10, at the threshold
    ScriptedDialogs d;
    ScriptedRandom r{0.9, 0.1};
    d.answer(false).answer(true);
    // The first make draws 0.9 and would lose the point, but it is declined and writes nothing.
    // The draw is still spent, which is why two draws are counted at the end.
    EXPECT_EQ(makeProduct(s, d, r, order(kOffice, 0, 1)).outcome, MakeOutcome::Declined);
    EXPECT_TRUE(s.projDoneDay[0].empty());
    // The second make draws 0.1 and keeps the point, so quality stays at 10.
    EXPECT_EQ(makeProduct(s, d, r, order(kOffice, 0, 1)).outcome, MakeOutcome::Made);
    EXPECT_EQ(s.projQuality[0].num(), 10);
    EXPECT_EQ(r.drawn, 2);
}

TEST(CreationTime, TheQuestionNamesTheDaysUnchanged) {
    const struct {
        CreationOrder order;
        double toolTime;
        const char* question;
    } cases[] = {
        {order(kOffice, 0, 1), -5, "It will take 65 days to make. Do you accept?"},
        {order(kGaming, 5, -1), 3, "It will take -43 days to make. Do you accept?"},       // -60 + 14 + 3
        {order(kOffice, 0, 0, kTeam), 2, "It will take 27 days to make. Do you accept?"},  // 5 + 60 ÷ 3 + 2
    };
    // The database's 70 days less 5 gives 65. The game's -60 + 14 + 3 gives -43, and the question
    // writes it negative as it stands. The team database gives 5 + 60 ÷ 3 + 2 = 27.
    for (const auto& c : cases) {
        GameState s = equippedCompany();
        s.pgmToolTime = c.toolTime;
        ScriptedDialogs d;
        ScriptedRandom r;
        d.answer(false);
        CreationOrder o = c.order;
        // A team order needs a team. With {2, 0, 0}, the tests take the 60-day base over 3.
        if (o.window == kTeam) o.team = {2, 0, 0};
        makeProduct(s, d, r, o);
        const ShownBox* q = acceptQuestion(d);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->text, c.question);
        // The time question carries no icon.
        EXPECT_EQ(q->icon, MessageIcon::None);
    }
}

// With complexity -1, a solo game is done on 100 - 60 + 14 = 54 and a team game on 100 - 60 + 30 =
// 70.
TEST(CreationTime, NoComplexityCountsAsMinusOne) {
    const struct {
        CreationWindow window;
        double doneDay;
    } cases[] = {{kSolo, 100 - 60 + 14}, {kTeam, 100 - 60 + 30}};  // the team's simulation base is 30
    for (const auto& c : cases) {
        GameState s = equippedCompany();
        ScriptedDialogs d;
        ScriptedRandom r;
        // Strict with nothing queued, so both paths must finish without drawing.
        r.strict();
        d.answer(true);
        makeProduct(s, d, r, order(kGaming, 5, -1, c.window));
        EXPECT_EQ(s.projDoneDay[0].num(), c.doneDay);
    }
}

// ----- the slot -----

TEST(CreationSlot, WritesTheProductIntoTheLowestFreeSlot) {
    GameState s = equippedCompany();
    occupy(s, 0, 2);
    // Freeing only the done day leaves the old demand and recorders in the slot. The new product
    // must not clear them.
    s.projDoneDay[1].clear();  // distributed: free again, the old demand stays
    s.projDemand[1] = 42;
    s.projRecorders[1] = 1;
    ScriptedDialogs d;
    ScriptedRandom r;
    d.answer(true);
    CreationOrder o = order(kOffice, 0, 1);
    o.demo = true;
    o.name = "Ledger";
    const MakeResult result = makeProduct(s, d, r, o);
    EXPECT_EQ(result.outcome, MakeOutcome::Made);
    EXPECT_EQ(result.slot, 1);
    // 100 + 10 + 60: the database's time at complexity 1 on day 100.
    EXPECT_EQ(s.projDoneDay[1].num(), 100 + 10 + 60);
    EXPECT_EQ(s.projName[1], "Ledger");
    EXPECT_EQ(s.projKind[1], "Professional Database Program");
    EXPECT_EQ(s.projQuality[1].num(), 1 + 4 + 1);
    EXPECT_EQ(s.projDemo[1].num(), 1);
    EXPECT_EQ(s.projDemand[1], 42);
    EXPECT_EQ(s.projRecorders[1].num(), 1);  // no recorders in this rule: left as it was
    // texts() lists the shown texts in order, so back() is the last box.
    EXPECT_EQ(d.texts().back(), "Ledger will be made!");
}

TEST(CreationSlot, AnEmptyNameIsAccepted) {
    GameState s = equippedCompany();
    ScriptedDialogs d;
    ScriptedRandom r;
    d.answer(true);
    // An empty name is stored as is, and the closing message starts with a space.
    makeProduct(s, d, r, order(kOffice, 0, 0, kSolo, ""));
    EXPECT_EQ(d.texts().back(), " will be made!");
    EXPECT_FALSE(s.projDoneDay[0].empty());
    EXPECT_EQ(s.projName[0], "");
}

// Simple card games (type 2, complexity 0) may only use slots 0 to 30. With 0 to 29 taken, slot 30
// is chosen.
TEST(CreationSlot, SimpleCardsStayWithinTheFirst31Slots) {
    {
        GameState s = equippedCompany();
        occupy(s, 0, 29);
        ScriptedDialogs d;
        ScriptedRandom r;
        d.answer(true);
        EXPECT_EQ(makeProduct(s, d, r, order(kGaming, 2, 0)).slot, 30);
    }
    GameState s = equippedCompany();
    occupy(s, 0, 30);
    const Snapshot before = snapshot(s);
    ScriptedDialogs d;
    ScriptedRandom r;
    d.answer(true);
    // Every card slot is full, so the make fails with its own card message, closes the window and
    // leaves the state as it was.
    const MakeResult result = makeProduct(s, d, r, order(kGaming, 2, 0));
    EXPECT_EQ(result.outcome, MakeOutcome::NoFreeSlot);
    EXPECT_FALSE(result.slot);
    EXPECT_EQ(result.after(), WindowAfter::Close);
    EXPECT_EQ(d.texts().back(), kNoFreeCardSlotMessage);
    EXPECT_TRUE(snapshot(s) == before);

    // Other card games, and every other product, still find slot 31.
    d.answer(true);
    // Complexity 1 is not a simple card game, so it is placed past the card limit into slot 31.
    EXPECT_EQ(makeProduct(s, d, r, order(kGaming, 2, 1)).slot, 31);
}

TEST(CreationSlot, NoFreeSlotStoresNothing) {
    GameState s = equippedCompany();
    s.webSpaceMB = 20;
    // Slots 0 to 200 are all taken.
    occupy(s, 0, 200);
    const Snapshot before = snapshot(s);
    ScriptedDialogs d;
    ScriptedRandom r;
    d.answer(true);
    CreationOrder o = order(kOffice, 8, 1);  // programming software: no offer without a slot
    o.recordersTicked = o.recordersEnabled = true;
    // Ticked recorders and a programming-software rule would spend cash or make an offer. The
    // snapshot shows that neither happens without a slot.
    const MakeResult result = makeProduct(s, d, r, o);
    EXPECT_EQ(result.outcome, MakeOutcome::NoFreeSlot);
    EXPECT_EQ(d.texts().back(), kNoFreeSlotMessage);
    // The slot is searched only after the time question is accepted.
    EXPECT_EQ(d.shown.size(), 2u);  // the time question, then the message
    EXPECT_TRUE(snapshot(s) == before);
}

// ----- the closing step -----

TEST(CreationClosing, AddsTheWholeCompletionDayOfTheSlotBelow) {
    GameState s = equippedCompany();
    s.currentDay = 10;
    s.pgmToolTime = -5;
    // Slot 0 is done on day 70, so closing slot 1 adds 70.
    occupy(s, 0, 0, 70);
    ScriptedDialogs d;
    ScriptedRandom r;
    d.answer(true);
    // Day 10 + 65 days puts slot 1 at day 75. Closing adds slot 0's 70, giving 145.
    MakeResult result = makeProduct(s, d, r, order(kOffice, 0, 1));  // 10 + 60 - 5 = 65 days
    ASSERT_EQ(result.slot, 1);
    EXPECT_EQ(s.projDoneDay[1].num(), 75);
    std::optional<int> filled = result.slot;
    closeCreation(s, filled);
    EXPECT_EQ(s.projDoneDay[1].num(), 145);
    // closeCreation clears the optional it is given.
    EXPECT_FALSE(filled);
    // Because the optional is now empty, a repeated close cannot add the day a second time.
    closeCreation(s, filled);  // a second closing adds nothing
    EXPECT_EQ(s.projDoneDay[1].num(), 145);
}

TEST(CreationClosing, SlotZeroIsNeverMoved) {
    GameState s = equippedCompany();
    ScriptedDialogs d;
    ScriptedRandom r;
    d.answer(true);
    MakeResult result = makeProduct(s, d, r, order(kOffice, 0, 1));
    ASSERT_EQ(result.slot, 0);
    std::optional<int> filled = result.slot;
    closeCreation(s, filled);
    // Slot 0 has no slot below it, so it keeps day 100 + 70.
    EXPECT_EQ(s.projDoneDay[0].num(), 170);
}

TEST(CreationClosing, AddsNothingWhenAVirusEmptiedEitherSlot) {
    const struct { bool wipeBelow, wipeOwn; } cases[] = {{true, false}, {false, true}, {true, true}};
    // If either the slot below or the product's own slot has lost its done day, nothing is added.
    // The optional is cleared either way.
    for (const auto& c : cases) {
        GameState s = equippedCompany();
        occupy(s, 0, 1, 70);
        if (c.wipeBelow) s.projDoneDay[0].clear();
        if (c.wipeOwn) s.projDoneDay[1].clear();
        std::optional<int> filled = 1;
        closeCreation(s, filled);
        EXPECT_EQ(s.projDoneDay[1].empty(), c.wipeOwn);
        if (!c.wipeOwn) {
            EXPECT_EQ(s.projDoneDay[1].num(), 70);
        }
        EXPECT_FALSE(filled);
    }
}

namespace {

// A virus strikes while "... will be made!" is on screen: every slot loses its
// name and completion day.
class VirusDuringMessage : public ScriptedDialogs {
public:
    explicit VirusDuringMessage(GameState& s) : state(s) {}
    using ScriptedDialogs::message;
    void message(const std::string& text, MessageIcon icon, const std::string& title) override {
        // The box is recorded first, so the shown list stays as usual.
        ScriptedDialogs::message(text, icon, title);
        // Wipes every slot's name and done day while the message is on screen.
        for (int i = 0; i < kProjectSlots; ++i) {
            state.projName[i].clear();
            state.projDoneDay[i].clear();
        }
    }
    GameState& state;
};

}  // namespace

TEST(CreationClosing, AProductWipedBeforeItWasFinishedStaysGone) {
    for (CreationWindow window : {kSolo, kTeam}) {
        GameState s = equippedCompany();
        // Training and a VP are set, so both the solo and the team finishing steps have something
        // to apply.
        s.trainingLevel = 2;
        s.hasVP = true;
        occupy(s, 0, 0, 70);
        VirusDuringMessage d(s);
        ScriptedRandom r;
        d.answer(true);
        MakeResult result = makeProduct(s, d, r, order(kOffice, 0, 1, window));
        // The product is in slot 1 before its message is shown. After the virus, neither the rest
        // of the make nor closeCreation brings it back.
        ASSERT_EQ(result.slot, 1);
        std::optional<int> filled = result.slot;
        closeCreation(s, filled);
        EXPECT_TRUE(s.projDoneDay[1].empty());  // still free
        EXPECT_TRUE(s.projDoneDay[0].empty());
    }
}

// ----- finishing: training, the early-day replacement, the VP, the recorders -----

TEST(CreationFinishing, SoloTrainingAddsQualityAndSavesDays) {
    GameState s = equippedCompany();
    s.trainingLevel = 3;
    ScriptedDialogs d;
    ScriptedRandom r;
    d.answer(true);
    makeProduct(s, d, r, order(kOffice, 0, 1));
    // Training level 3 adds 6 to the base quality of 6 and takes 15 days off 170.
    EXPECT_EQ(s.projQuality[0].num(), 6 + 6);
    EXPECT_EQ(s.projDoneDay[0].num(), 170 - 15);
}

TEST(CreationFinishing, SoloDaysBelow20AreDrawnAfresh) {
    // simple cards: 20 + T days
    const struct {
        double day, toolTime, training;
        std::vector<double> draws;
        double doneDay;
    } cases[] = {
        {1, -2, 0, {0.999}, 49},                      // 1 + 18 = 19: below 20
        {1, -2, 0, {0.0}, 0},    {1, -1, 0, {}, 20},  // 20 stays
        {0, 0, 2, {0.5}, 25},                         // 20 - 10 for the training: below 20
        {10, 0, 2, {}, 20},
    };
    for (const auto& c : cases) {
        GameState s = equippedCompany();
        s.currentDay = c.day;
        s.pgmToolTime = c.toolTime;
        s.trainingLevel = c.training;
        ScriptedDialogs d;
        ScriptedRandom r;
        // Exactly the listed draws are queued. Strict mode and left() == 0 check that a redraw
        // happens only where one is listed.
        for (double draw : c.draws) r.then(draw);
        r.strict();
        d.answer(true);
        makeProduct(s, d, r, order(kGaming, 2, 0));
        EXPECT_EQ(s.projDoneDay[0].num(), c.doneDay) << c.day << " " << c.toolTime;
        EXPECT_EQ(r.left(), 0u);
    }
}

TEST(CreationFinishing, TeamCountsTheVPAndNeitherTrainingNorEarlyDays) {
    const struct {
        bool vp;
        double doneDay;
    } cases[] = {{false, 1 + 25}, {true, 1 + 25 - 10}};
    for (const auto& c : cases) {
        GameState s = equippedCompany();
        s.currentDay = 1;
        s.trainingLevel = 3;
        s.hasVP = c.vp;
        ScriptedDialogs d;
        ScriptedRandom r;
        r.strict();
        d.answer(true);
        CreationOrder o = order(kOffice, 0, 0, kTeam);
        o.team = {2, 0, 0};  // 5 + 60 / 3
        makeProduct(s, d, r, o);
        EXPECT_EQ(s.projDoneDay[0].num(), c.doneDay);  // below 20 with a VP: kept
        // Complexity 0 + skill 4 + programming 1, with training level 3 adding nothing for a team.
        EXPECT_EQ(s.projQuality[0].num(), 0 + 4 + 1);
    }
}

TEST(CreationFinishing, SimpleWebPageSoftwareSkipsIt) {
    GameState s = equippedCompany();
    s.currentDay = 1;
    s.trainingLevel = 3;
    ScriptedDialogs d;
    ScriptedRandom r;
    r.strict();
    d.answer(true);
    // Simple web pages (type 6, complexity 0) skip the solo finishing. There is no training bonus,
    // no redraw of day 31 = 1 + 30, and no recorder charge, even with the box ticked.
    CreationOrder o = order(kOffice, 6, 0);
    o.recordersTicked = o.recordersEnabled = true;
    makeProduct(s, d, r, o);
    EXPECT_EQ(s.projDoneDay[0].num(), 31);  // no training, no fresh day
    EXPECT_EQ(s.projQuality[0].num(), 4 + 1 - 1);
    EXPECT_EQ(s.cash.value(), 100000);
}

TEST(CreationFinishing, Recorders) {
    const struct {
        const char* what;
        CreationOrder order;
        bool ticked, enabled;
        double cash;
        double cashAfter, qualityBonus;
        // Ticked and enabled recorders cost 20000 and add one quality when the cash covers them.
        // For games the flag is 1 when ticked, even if the cash falls short, and 0 when unticked.
        // Office products with the box disabled, learned products and complex cards leave the flag
        // alone.
        Maybe recordersFlag;
    } cases[] = {
        {"game with recorders", order(kGaming, 0, 0), true, true, 20000, 0, 1, Maybe(1)},
        {"game, cash short", order(kGaming, 0, 0), true, true, 19999.99, 19999.99, 0, Maybe(1)},
        {"game without recorders", order(kGaming, 0, 0), false, true, 50000, 50000, 0, Maybe(0)},
        {"office product, box disabled", order(kOffice, 0, 0), true, false, 50000, 50000, 0, Maybe(7)},
        {"learned product, box left enabled", order(kLearned, 2, 0), true, true, 50000, 30000, 1, Maybe(7)},
        {"cards carry no recorders flag", order(kGaming, 2, 1), true, true, 50000, 30000, 1, Maybe(7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = equippedCompany();
        s.learnedProduct.fill(true);
        s.cash.set(c.cash);
        // Preset, so that a flag left at 7 shows the rule did not write it.
        s.projRecorders[0] = 7;  // what an earlier product left
        ScriptedDialogs d;
        // A draw of 0 keeps any threshold point, so the final quality is the plain expression plus
        // the bonus.
        ScriptedRandom r{0.0};
        d.answer(true);
        CreationOrder o = c.order;
        o.recordersTicked = c.ticked;
        o.recordersEnabled = c.enabled;
        const auto rule = ruleFor(s, o);
        ASSERT_TRUE(rule);
        // Computed before the make, without a draw, as the base that the recorder bonus is added
        // to.
        const double q = qualityExpression(s, *rule, o.complexity);
        makeProduct(s, d, r, o);
        EXPECT_DOUBLE_EQ(s.cash.value(), c.cashAfter);
        EXPECT_EQ(s.projQuality[0].num(), q + c.qualityBonus);
        EXPECT_EQ(s.projRecorders[0], c.recordersFlag);
        // Only the time question and the closing message appear, and no statement line records the
        // payment.
        EXPECT_EQ(d.shown.size(), 2u);  // nothing said about the recorders
        EXPECT_EQ(s.statementText, "");
    }
}

// ----- the offers -----

TEST(CreationOffers, YesAdoptsTheProductAsTheCompanyTool) {
    const struct {
        int type;
        const char* question;
        MessageIcon icon;
    } offers[] = {
        {1, "Would you like to make this your image editing software?", MessageIcon::Warning},
        {2, "Would you like to make this your new security software?", MessageIcon::None},
        {3, "Would you like to make this your new sound editing software?", MessageIcon::Warning},
        {5, "Would you like to make this your new virus detection system?", MessageIcon::Warning},
        {8, "Would you like to make this your new programming software for other programs?",
         MessageIcon::Warning},
    };
    // Each office tool type is offered after the time question, and only a yes replaces the
    // matching tool.
    for (const auto& offer : offers) {
        for (bool yes : {false, true}) {
            SCOPED_TRACE(offer.question);
            GameState s = equippedCompany();
            s.pgmToolQuality = 3;
            s.pgmToolTime = -4;
            // Quality 9 feeds the adopted values. For example, art and sound quality become 9 ÷ 2
            // - 1 = 3.
            s.options.creationSkill = 4;  // c 2 + S 4 + P 3 = 9
            const GameState before = s;
            ScriptedDialogs d;
            ScriptedRandom r;
            r.strict();
            // The first answer accepts the time, and the second answers the offer.
            d.answer(true).answer(yes);
            makeProduct(s, d, r, order(kOffice, offer.type, 2, kSolo, "Mine"));
            ASSERT_EQ(d.shown.size(), 3u);
            EXPECT_EQ(d.shown[1].text, offer.question);
            EXPECT_EQ(d.shown[1].icon, offer.icon);
            EXPECT_EQ(d.shown[2].text, "Mine will be made!");

            struct Tools {
                std::string pgm, art, sound, security, virus;
                Maybe pgmQ, pgmT;
                double artQ, soundQ;
                Maybe securityLevel, virusProtection;
                bool operator==(const Tools&) const = default;
            };
            // Collects every tool field, so the comparison proves that no other tool changed.
            auto tools = [](const GameState& g) {
                return Tools{g.pgmToolName,      g.artToolName,    g.soundToolName,  g.securityToolName,
                             g.virusToolName,    g.pgmToolQuality, g.pgmToolTime,    g.artToolQuality,
                             g.soundToolQuality, g.securityLevel,  g.virusProtection};
            };
            Tools expected = tools(before);
            if (yes) {
                if (offer.type == 1) {
                    expected.art = "Mine";
                    expected.artQ = 3;  // 9 ÷ 2 - 1
                } else if (offer.type == 2) {
                    expected.security = "Mine";
                    expected.securityLevel = 400;
                } else if (offer.type == 3) {
                    expected.sound = "Mine";
                    expected.soundQ = 3;
                } else if (offer.type == 5) {
                    expected.virus = "Mine";
                    expected.virusProtection = 500;
                } else {
                    expected.pgm = "Mine";
                    // Adopting programming software sets its quality and keeps the old tool time.
                    expected.pgmQ = 8;  // the time stays -4
                }
            }
            // On no, every tool equals the state from before the make.
            EXPECT_TRUE(tools(s) == expected) << yes;
        }
    }
}

TEST(CreationOffers, HalvingDropsTheRemainderTowardZero) {
    // c -1 + S 0 + P 0 = -1: -1 ÷ 2 is 0
    const struct {
        int type;
        double value;
    } cases[] = {{1, -1}, {2, 0}, {5, 100}};
    for (const auto& c : cases) {
        GameState s = equippedCompany();
        s.pgmToolQuality = 0;
        s.options.creationSkill = 0;
        ScriptedDialogs d;
        ScriptedRandom r;
        d.answer(true).answer(true);
        // The total is -1 and the halving truncates toward zero. Art becomes 0 - 1 = -1, security
        // 0 and virus protection 100.
        makeProduct(s, d, r, order(kOffice, c.type, -1));
        const double got = c.type == 1   ? s.artToolQuality
                           : c.type == 2 ? s.securityLevel.num()
                                         : s.virusProtection.num();
        EXPECT_EQ(got, c.value) << c.type;
        // signbit separates -0.0 from 0.0, which compare equal. This checks that the truncation
        // yields positive zero.
        if (c.value == 0) {
            EXPECT_FALSE(std::signbit(got)) << c.type;
        }
    }
}

TEST(CreationOffers, AnUnnamedToolIsAdoptedUnderItsKind) {
    GameState s = equippedCompany();
    ScriptedDialogs d;
    ScriptedRandom r;
    d.answer(true).answer(true);
    // An empty name is replaced by the kind's name when the tool is adopted.
    makeProduct(s, d, r, order(kOffice, 8, 0, kSolo, ""));
    EXPECT_EQ(s.pgmToolName, "Programming Software");
}

TEST(CreationOffers, TeamProductsAreOfferedToo) {
    GameState s = equippedCompany();
    ScriptedDialogs d;
    ScriptedRandom r;
    d.answer(true).answer(true);
    // A team-made sound editor gets the same offer, and a yes names the tool after it.
    makeProduct(s, d, r, order(kOffice, 3, 0, kTeam, "Studio"));
    EXPECT_EQ(s.soundToolName, "Studio");
}

// A music player is offered a web station only from 5 MB up. The drawn size is 5 MB at draws 0 and
// 0.49, and 6 MB at 0.5. The question shows the space left after that size, even if negative. A
// yes subtracts it, adds one quality up to a cap of 10 and sets musicStationSetUp. A no leaves the
// space untouched.
TEST(CreationOffers, WebStationForAMusicPlayer) {
    const struct {
        const char* what;
        double space;
        double sizeDraw;
        int skill;
        bool yes;
        const char* question;  // nullptr: not offered
        double spaceAfter;
        double quality;
        bool stationSetUp;
    } cases[] = {
        {"not offered at 4 MB", 4, 0, 4, false, nullptr, 4, 2 + 4 + 1, false},
        {"5 MB less 6", 5, 0.5, 4, true,
         "Would you like to set up a web station for your music player? You would have -1 MB of web space "
         "left.",
         -1, 2 + 4 + 1 + 1, true},
        {"5 MB less 5, declined", 5, 0.49, 4, false,
         "Would you like to set up a web station for your music player? You would have 0 MB of web space "
         "left.",
         5, 2 + 4 + 1, false},
        {"quality capped at 10", 10.5, 0.0, 9, true,
         "Would you like to set up a web station for your music player? You would have 5.5 MB of web space "
         "left.",
         5.5, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = equippedCompany();
        s.webSpaceMB = c.space;
        // Skill 9 gives 12, which reaches the chance at 10, so a quality draw comes before the
        // size draw.
        s.options.creationSkill = c.skill;  // 2 + 9 + 1 = 12 reaches the chance at 10
        ScriptedDialogs d;
        ScriptedRandom r;
        // The quality draw is queued first, so the point is kept before the size is drawn.
        if (c.skill == 9) r.then(0.0);  // keeps the point
        if (c.question) r.then(c.sizeDraw);
        r.strict();
        d.answer(true);
        // An answer is queued only when the offer is expected. Unused answers would otherwise be
        // left over.
        if (c.question) d.answer(c.yes);
        makeProduct(s, d, r, order(kGeneral, 0, 2, kSolo, "Tunes"));
        if (c.question) {
            ASSERT_EQ(d.shown.size(), 3u);
            EXPECT_EQ(d.shown[1].text, c.question);
            EXPECT_EQ(d.shown[1].icon, MessageIcon::None);
        } else {
            EXPECT_EQ(d.shown.size(), 2u);
        }
        // After a yes the space can go below zero, as the -1 MB case shows.
        EXPECT_DOUBLE_EQ(s.webSpaceMB, c.spaceAfter);
        EXPECT_EQ(s.projQuality[0].num(), c.quality);
        EXPECT_EQ(s.musicStationSetUp, c.stationSetUp);
    }
}
