#include "core/end_day.h"

#include "state/numbers.h"

namespace quarnel {

void askEndDay(GameState& state, Dialogs& dialogs) {
    // The box starts with the end day in force, so the player sees it and may keep it.
    const auto answer = dialogs.input("Please type in the day you wish the game to end.", "End Game",
                                      plainNumber(state.endDay));
    const auto day = answer ? parseNumber(*answer) : std::nullopt;
    if (!day) {
        dialogs.message(
            "An error has occurred. Most likely a non-integer number was entered in the text box. Please "
            "enter in an integer value.",
            MessageIcon::Warning, "Error");
        return;
    }
    dialogs.message("The game will end at day " + plainNumber(*day), MessageIcon::None, "Game Will End");
    state.endDay = *day;
}

}  // namespace quarnel
