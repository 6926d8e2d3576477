/*
 * Small helpers over GameState: writing statement log entries, finding the lowest free slot, and
 * resetting for a new game.
 */
#include "state/game_state.h"

namespace quarnel {

void appendStatement(GameState& state, std::string_view entry) {
    appendStatement(state, {entry});
}

void appendStatement(GameState& state, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) state.statementText.append(piece);
    state.statementText.append("\r\n");
}

std::optional<int> firstFreeProjectSlot(const GameState& state) {
    for (int i = 0; i < kProjectSlots; ++i)
        if (state.projDoneDay[i].empty()) return i;
    return std::nullopt;
}

std::optional<int> firstFreeSharewareSlot(const GameState& state) {
    for (int i = 0; i < kSharewareSlots; ++i)
        if (state.swName[i].empty()) return i;
    return std::nullopt;
}

void resetForNewGame(GameState& state) {
    // The cash listener is taken out before the reset and put back after it, so the window showing
    // the cash keeps its updates; set(0) then tells it the new-game cash.
    auto listener = std::move(state.cash.shown);
    state = GameState{};
    state.cash.shown = std::move(listener);
    state.cash.set(0);
}

}  // namespace quarnel
