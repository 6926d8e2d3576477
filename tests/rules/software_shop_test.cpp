/*
 * Checks the tool shop across its four lines. It covers the list entries, descriptions and
 * statement lines, and what buySoftware does to the held tool, cash, statement log and thank-you
 * box. It also covers the rule that art needs a programming tool, replacing and rebuying tools,
 * cash going negative, and the "(owned)" marking. kShop is the reference table most tests walk row
 * by row. heldTool reads back whichever state fields a line writes. withProgrammingTool gives a
 * starting state in which art purchases are allowed.
 */
#include "products/software_shop.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;

namespace {

// One shop entry as listed, stored and charged. index is its position within its line's list.
struct Expected {
    ToolLine line;
    int index;
    const char* listText;
    // The stored name can differ from the list text, as in both security rows.
    const char* storedName;
    double value;  // quality bonus, or virus protection in percent
    // Rows for the other lines expect 0, matching what heldTool reports for them.
    double time;   // programming tools only
    double price;
    // Each statement line starts with a space and shows the whole-dollar price in parentheses.
    const char* statementLine;
    const char* description;
};

// Every entry of the shop, as the player sees and pays for it.
const Expected kShop[] = {
    {ToolLine::Programming, 0, "B-BIL", "B-BIL", 0, -4, 99, " Software Purchase: ($99)",
     "The Basic Beginners Instruction Language (B-BIL) allows for quick production of programs. With it's "
     "easy-to-use interface, you can start building professional applications right away.  Price: $99  "
     "Quality: 0    Time: -2"},
    {ToolLine::Programming, 1, "Smart Choice", "Smart Choice", 2, -2, 249, " Software Purchase: ($249)",
     "Smart Choice is the best choice you can make. Smart Choice allows you to build robust programs in "
     "little time. The code is extremely easy to write and understand. Professional applications are just "
     "$249 away.  Quality: +2    Time: -1"},
    {ToolLine::Programming, 2, "Easy Money 2000", "Easy Money 2000", 3, 0, 599, " Software Purchase: ($599)",
     "Easy Money 2000 is designed to create lightning fast applications in little time. Easy Money 2000 is "
     "known for it's exceptional ability to create software designed for work. Build unlimited applications "
     "for only $599.  Quality: +3   Time: 0"},
    {ToolLine::Programming, 3, "Couting", "Couting", 4, 4, 995, " Software Purchase: ($995)",
     "Couting is a modified version of the C++ language. Professional programmers really like Couting as it "
     "allows you to make great programs with only a little bit of learning. If you want professional "
     "applications get this! It's only $995.  Quality: +4   Time: +2"},
    {ToolLine::Programming, 4, "C++", "C++", 6, 8, 1995, " Software Purchase: ($1995)",
     "The C++ language is an extremely powerful language that can create almost any general purpose "
     "application. \"It's always the balance between time and quality. C++ can create quality programs\", "
     "says founder of Zevuvuva Veva. Price: $1995 and $400/mo. Quality: +6   Time: +4"},
    {ToolLine::Art, 0, "The Max", "The Max", 1, 0, 699, " Software Purchase: ($699)",
     "The Max is a simple to use computer graphics designer. It has been designed to allow inexperienced "
     "computer graphics designers produce quality graphics in no time. At an afforable price of $699, you "
     "can start designing graphics NOW!  Quality: +1   Time: -3"},
    {ToolLine::Art, 1, "EngineArt", "EngineArt", 2, 0, 1599, " Software Purchase: ($1599)",
     "EngineArt can produce quality art in the hands of a level 3 artist. EngineArt uses simple shapes such "
     "as cubes, spheres, etc. to produce 3D art. While circles, squares, etc. are used for 2D art. Best of "
     "all, it only costs $1599.  Quality: +2   Time: -1"},
    {ToolLine::Art, 2, "Special Art 2000", "Special Art 2000", 3, 0, 2099, " Software Purchase: ($2099)",
     "Special Art 2000 uses a simple interface to produce high quality art. This software even includes a "
     "wizard for creating characters in games, normally an extra $49, for FREE! Special Art 2000 can produce "
     "3D and 2D grpahics.  Cost: $2099  Quality: +3   Time: 0"},
    {ToolLine::Art, 3, "3D Start 3000", "3D Start 3000", 5, 0, 3995, " Software Purchase: ($3995)",
     "3D Start 3000 is designed to create robust graphics for computer games. This sofware is extremely good "
     "at 3D art, however, a patch is available for download for creating 2D art. 3D Start 3000 is designed "
     "for level 5 programmers.  Price: $3995 and $100/mo.  Quality: +5   Time: +2"},
    {ToolLine::Sound, 0, "Recorder", "Recorder", 1, 0, 199, " Software Purchase: ($199)",
     "Recorder is a well-known brand of sound editors in Zevuvuva Veva. This version of Recorder is intended "
     "for small businesses. It includes basic sound editing, such as fade or 3D sound effects. This version "
     "of Recorder costs $199.  Quality: +1   Time: -1"},
    {ToolLine::Sound, 1, "Recorder Professional", "Recorder Professional", 5, 0, 1599,
     " Software Purchase: ($1599)",
     "Recorder Professional is a suite of sound editing tools for large businesses. The majority of Softwaar "
     "Cities' large companies use Recorder Professional. This version of the popular Recorder series "
     "includes Voice Maker, Voice Changer and more. It costs $1599.  Quality +5   Time: 0"},
    {ToolLine::Sound, 2, "HardRock Corder", "HardRock Corder", 8, 0, 2995, " Software Purchase: ($2995)",
     "HardRock Corder is designed for professional recording studios. Games benefit the most from this "
     "software.\"HardRock Corder can actually make a voice from text. It can also make gunshot sounds to "
     "near perfection.\"  Cost: $2995  Quality: +8   Time: +2"},
    {ToolLine::Security, 0, "Virus Detection Version 4", "Virus Detection 4", 50, 0, 199,
     " Software Purchase: ($199)",
     "Viruses can creep into your system without any \"symptoms\". That's why you need Virus Detection 4. "
     "It'll catch viruses in their tracks. This version has been designed for personal or small business use "
     "and large businesses may experience problems. Purchase this software for only $199.  Chance of "
     "stopping a virus: 50%"},
    {ToolLine::Security, 1, "Virus Detection Version 4 Professional Edition",
     "Virus Detection 4 Prfessional Edition", 100, 0, 699, " Software Purchase: ($699)",
     "Large businesses can be ruined by virus as their multi-million dollar plans can be deleted. Virus "
     "Detection 4 Professional Edition will stop every single virus that comes into your computer. The "
     "Professional Edition does a quick check every 5 minutes for viruses on your computer. Buy it now for "
     "only $699.  Chance of stopping a virus: 100%"},
};

// What the game state holds for one line's tool.
struct Held {
    std::string name;
    double value;
    // Time is always 0 for lines other than programming.
    double time;
};

// Programming quality and time and virus protection are Maybe fields read through num(). Art and
// sound quality are plain numbers.
Held heldTool(const GameState& s, ToolLine line) {
    switch (line) {
        case ToolLine::Programming: return {s.pgmToolName, s.pgmToolQuality.num(), s.pgmToolTime.num()};
        case ToolLine::Art: return {s.artToolName, s.artToolQuality, 0};
        case ToolLine::Sound: return {s.soundToolName, s.soundToolQuality, 0};
        case ToolLine::Security: return {s.virusToolName, s.virusProtection.num(), 0};
    }
    // Returns an empty Held for any value outside the four lines.
    return {};
}

// The values match programming entry 2 (quality 3, time 0). That lets art rows pass the
// programming-tool check, and lets the ownership test mark that entry.
GameState withProgrammingTool(double cash) {
    GameState s;
    s.cash.set(cash);
    s.pgmToolName = "Easy Money 2000";
    s.pgmToolQuality = 3;
    s.pgmToolTime = 0;
    return s;
}

}  // namespace

// The list sizes 5, 4, 3 and 2 add up to the 14 rows of kShop.
TEST(SoftwareShop, ListsHoldEveryEntryInOrder) {
    EXPECT_EQ(shopItems(ToolLine::Programming).size(), 5u);
    EXPECT_EQ(shopItems(ToolLine::Art).size(), 4u);
    EXPECT_EQ(shopItems(ToolLine::Sound).size(), 3u);
    EXPECT_EQ(shopItems(ToolLine::Security).size(), 2u);
    for (const Expected& e : kShop) {
        SCOPED_TRACE(e.listText);
        const ShopItem& item = shopItems(e.line)[e.index];
        EXPECT_EQ(item.listText, e.listText);
        EXPECT_EQ(item.description, e.description);
        EXPECT_EQ(purchaseStatementLine(item), e.statementLine);
    }
}

TEST(SoftwareShop, EachPurchaseSetsItsToolChargesAndWritesTheStatement) {
    for (const Expected& e : kShop) {
        SCOPED_TRACE(e.listText);
        // A fresh state per row means cash and the statement reflect exactly one purchase. With
        // 10000 in cash, even the 3995 art tool leaves a positive balance.
        GameState s = withProgrammingTool(10000);
        const Held programmingBefore = heldTool(s, ToolLine::Programming);
        ScriptedDialogs dialogs;

        EXPECT_EQ(buySoftware(s, dialogs, e.line, e.index), WindowAfter::Close);

        const Held held = heldTool(s, e.line);
        EXPECT_EQ(held.name, e.storedName);
        EXPECT_EQ(held.value, e.value);
        EXPECT_EQ(held.time, e.time);
        // A programming purchase must set both Maybe fields; any other purchase must leave the
        // programming tool as it was.
        if (e.line == ToolLine::Programming) {
            EXPECT_FALSE(s.pgmToolQuality.empty());
            EXPECT_FALSE(s.pgmToolTime.empty());
        } else {
            const Held programming = heldTool(s, ToolLine::Programming);
            EXPECT_EQ(programming.name, programmingBefore.name);
            EXPECT_EQ(programming.value, programmingBefore.value);
        }
        // A security purchase must leave virusProtection set, not empty.
        if (e.line == ToolLine::Security) {
            EXPECT_FALSE(s.virusProtection.empty());
        }
        EXPECT_EQ(s.cash.value(), 10000 - e.price);
        // Each purchase appends its line followed by CRLF.
        EXPECT_EQ(s.statementText, std::string(e.statementLine) + "\r\n");
        ASSERT_EQ(dialogs.shown.size(), 1u);
        // Exactly one thank-you box is shown, with no icon.
        EXPECT_EQ(dialogs.shown[0].text, "Thank you for purchasing software from Zevuvuva Veva VezUvarO");
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::None);
    }
}

// A second programming purchase overwrites name, quality and time, and both are charged: 5000 -
// 1995 - 249 = 2756. The statement lines are appended in purchase order.
TEST(SoftwareShop, AnotherToolOfTheSameLineReplacesTheFirst) {
    GameState s;
    s.cash.set(5000);
    ScriptedDialogs dialogs;
    buySoftware(s, dialogs, ToolLine::Programming, 4);  // C++
    EXPECT_EQ(s.pgmToolQuality.num(), 6);
    EXPECT_EQ(s.pgmToolTime.num(), 8);
    buySoftware(s, dialogs, ToolLine::Programming, 1);  // Smart Choice
    EXPECT_EQ(s.pgmToolName, "Smart Choice");
    EXPECT_EQ(s.pgmToolQuality.num(), 2);
    EXPECT_EQ(s.pgmToolTime.num(), -2);
    EXPECT_EQ(s.cash.value(), 5000 - 1995 - 249);
    EXPECT_EQ(s.statementText, " Software Purchase: ($1995)\r\n Software Purchase: ($249)\r\n");
}

// Owning the same tool does not stop a repeat charge: 1000 - 2 * 199 = 602, with two statement
// lines.
TEST(SoftwareShop, TheToolAlreadyHeldIsChargedAgain) {
    GameState s = withProgrammingTool(1000);
    ScriptedDialogs dialogs;
    buySoftware(s, dialogs, ToolLine::Sound, 0);
    buySoftware(s, dialogs, ToolLine::Sound, 0);
    EXPECT_EQ(s.cash.value(), 1000 - 2 * 199);
    EXPECT_EQ(s.statementText, " Software Purchase: ($199)\r\n Software Purchase: ($199)\r\n");
}

// No cash check blocks the purchase: 100 - 2995 = -2895, and the tool is still installed.
TEST(SoftwareShop, APurchaseMayLeaveTheCashBelowZero) {
    GameState s;
    s.cash.set(100);
    ScriptedDialogs dialogs;
    EXPECT_EQ(buySoftware(s, dialogs, ToolLine::Sound, 2), WindowAfter::Close);  // HardRock Corder
    EXPECT_EQ(s.cash.value(), -2895);
    EXPECT_EQ(s.soundToolQuality, 8);
}

// A programming tool name that is empty or only spaces counts as none. The window stays open,
// nothing is charged or logged, and a single warning box explains why.
TEST(SoftwareShop, ArtNeedsAProgrammingToolFirst) {
    for (const char* name : {"", "   "}) {
        SCOPED_TRACE(std::string("programming tool \"") + name + "\"");
        GameState s;
        s.cash.set(5000);
        s.pgmToolName = name;
        ScriptedDialogs dialogs;

        EXPECT_EQ(buySoftware(s, dialogs, ToolLine::Art, 0), WindowAfter::Stay);
        EXPECT_EQ(s.artToolName, "");
        EXPECT_EQ(s.artToolQuality, 0);
        EXPECT_EQ(s.cash.value(), 5000);
        EXPECT_EQ(s.statementText, "");
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "Sorry, you need to buy programming software first.");
        EXPECT_EQ(dialogs.shown[0].title, "Sorry");
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
    }
}

// Once entry 0 of programming is bought, art is sold: 5000 - 99 - 699 = 4202.
TEST(SoftwareShop, ArtIsSoldOnceAProgrammingToolIsBought) {
    GameState s;
    s.cash.set(5000);
    ScriptedDialogs dialogs;
    buySoftware(s, dialogs, ToolLine::Programming, 0);  // B-BIL
    EXPECT_EQ(buySoftware(s, dialogs, ToolLine::Art, 0), WindowAfter::Close);
    EXPECT_EQ(s.artToolName, "The Max");
    EXPECT_EQ(s.cash.value(), 5000 - 99 - 699);
}

// Sound and security purchases succeed with no programming tool at all.
TEST(SoftwareShop, OnlyArtNeedsTheProgrammingTool) {
    GameState s;
    s.cash.set(5000);
    ScriptedDialogs dialogs;
    EXPECT_EQ(buySoftware(s, dialogs, ToolLine::Sound, 1), WindowAfter::Close);
    EXPECT_EQ(buySoftware(s, dialogs, ToolLine::Security, 1), WindowAfter::Close);
    EXPECT_EQ(s.virusProtection.num(), 100);
    EXPECT_EQ(s.pgmToolName, "");
}

// With no entry selected, every line closes the window and shows only the thank-you box. Cash, the
// statement log and all held tools stay as they were.
TEST(SoftwareShop, NothingSelectedBuysNothingButThanks) {
    for (ToolLine line : {ToolLine::Programming, ToolLine::Art, ToolLine::Sound, ToolLine::Security}) {
        GameState s = withProgrammingTool(5000);
        ScriptedDialogs dialogs;
        EXPECT_EQ(buySoftware(s, dialogs, line, std::nullopt), WindowAfter::Close);
        EXPECT_EQ(s.cash.value(), 5000);
        EXPECT_EQ(s.statementText, "");
        EXPECT_EQ(s.pgmToolName, "Easy Money 2000");
        EXPECT_EQ(s.artToolName, "");
        EXPECT_EQ(s.soundToolName, "");
        EXPECT_TRUE(s.virusProtection.empty());
        EXPECT_EQ(dialogs.texts(),
                  std::vector<std::string>{"Thank you for purchasing software from Zevuvuva Veva VezUvarO"});
    }
}

// ownedItem reports the bought entry's index, and shopListText appends " (owned)" to that entry
// only, leaving every other entry plain.
TEST(SoftwareShop, EveryToolBoughtIsMarkedOwnedInItsListAndNoOther) {
    for (const Expected& e : kShop) {
        SCOPED_TRACE(e.listText);
        GameState s = withProgrammingTool(10000);
        ScriptedDialogs dialogs;
        buySoftware(s, dialogs, e.line, e.index);
        EXPECT_EQ(ownedItem(s, e.line), e.index);
        const int count = static_cast<int>(shopItems(e.line).size());
        for (int i = 0; i < count; ++i) {
            const std::string plain(shopItems(e.line)[i].listText);
            EXPECT_EQ(shopListText(s, e.line, i), i == e.index ? plain + " (owned)" : plain);
        }
    }
}

// A default state owns nothing on any line. An index past the end of a list, such as 5 on
// programming, yields an empty text.
TEST(SoftwareShop, NothingIsMarkedWithoutAToolOfTheShop) {
    GameState s;
    for (const ToolLine line : {ToolLine::Programming, ToolLine::Art, ToolLine::Sound, ToolLine::Security})
        EXPECT_EQ(ownedItem(s, line), std::nullopt);
    EXPECT_EQ(shopListText(s, ToolLine::Programming, 4), "C++");
    EXPECT_EQ(shopListText(s, ToolLine::Programming, 5), "");

    // A tool the company made itself under a shop tool's name is not the shop's.
    s.pgmToolName = "C++";
    s.pgmToolQuality = 9;
    EXPECT_EQ(ownedItem(s, ToolLine::Programming), std::nullopt);
    EXPECT_EQ(shopListText(s, ToolLine::Programming, 4), "C++");
    s.pgmToolQuality = 6;
    EXPECT_EQ(shopListText(s, ToolLine::Programming, 4), "C++ (owned)");
}
