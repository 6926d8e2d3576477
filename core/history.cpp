#include "core/history.h"

#include "core/end_of_game.h"

namespace quarnel {

void recordDay(GameState& state) {
    DayRecord record;
    record.day = state.currentDay;
    record.cash = state.cash.value();
    record.softtDisc = softtDiscTotal(state);
    record.freiner = freinerTotal(state);
    if (!state.stockSymbol.empty()) record.sharePrice = state.stockPrice;
    state.history.push_back(record);
}

}  // namespace quarnel
