/*
 * Tests askEndDay, which shows an input box with the current end day as its default, then a
 * confirmation or an error message. ScriptedDialogs queues typed answers, with nullopt standing
 * for cancel, and records each box's kind, text, title, icon and default text. A new game ends on
 * day 1095, and that value stays whenever the answer cannot be read.
 */
#include "core/end_day.h"

#include <gtest/gtest.h>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;

TEST(EndDay, AskedThroughAnInputBox) {
    const char* const error =
        "An error has occurred. Most likely a non-integer number was entered in the text box. Please enter "
        "in an integer value.";
    const struct {
        std::optional<std::string> answer;
        double endDay;
        const char* message;
        MessageIcon icon;
        const char* title;
    } cases[] = {
        {"300", 300, "The game will end at day 300", MessageIcon::None, "Game Will End"},
        {"12.5", 12.5, "The game will end at day 12.5", MessageIcon::None, "Game Will End"},
        {"0", 0, "The game will end at day 0", MessageIcon::None, "Game Will End"},
        {"abc", 1095, error, MessageIcon::Warning, "Error"},
        {"", 1095, error, MessageIcon::Warning, "Error"},
        {std::nullopt, 1095, error, MessageIcon::Warning, "Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.value_or("(cancelled)"));
        GameState s;
        ScriptedDialogs dialogs;
        dialogs.type(c.answer);
        askEndDay(s, dialogs);
        EXPECT_EQ(s.endDay, c.endDay);
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[0].text, "Please type in the day you wish the game to end.");
        EXPECT_EQ(dialogs.shown[0].title, "End Game");
        EXPECT_EQ(dialogs.shown[1].text, c.message);
        EXPECT_EQ(dialogs.shown[1].icon, c.icon);
        EXPECT_EQ(dialogs.shown[1].title, c.title);
    }
}

TEST(EndDay, TheBoxOffersTheEndDayInForce) {
    GameState s;
    ScriptedDialogs dialogs;
    // Four queued answers, one per call: 300, cancel, 12.5, then abc.
    dialogs.type("300").type(std::nullopt).type("12.5").type("abc");
    askEndDay(s, dialogs);  // a new game ends on day 1095
    askEndDay(s, dialogs);  // cancelled: the day stays
    askEndDay(s, dialogs);
    askEndDay(s, dialogs);
    std::vector<std::string> offered;
    for (const auto& box : dialogs.shown)
        if (box.kind == test::ShownBox::Kind::Input) offered.push_back(box.defaultText);
    // Each input box offers the end day in force at that moment. The cancel keeps 300 and the
    // rejected abc leaves 12.5.
    EXPECT_EQ(offered, (std::vector<std::string>{"1095", "300", "300", "12.5"}));
    EXPECT_EQ(s.endDay, 12.5);
}
