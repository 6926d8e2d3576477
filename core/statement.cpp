#include "core/statement.h"

#include "state/numbers.h"

namespace quarnel {

std::string statementWithTotal(const GameState& state) {
    return state.statementText + "\r\n" + " Total Company Value: " + plainNumber(state.cash.value());
}

}  // namespace quarnel
