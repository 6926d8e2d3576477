#include "core/statement.h"

#include "state/numbers.h"

namespace quarnel {

std::string statementWithTotal(const GameState& state) {
    return state.statementText + "\r\n" + " Total Company Value: " + plainNumber(state.cash.value());
}

std::string statementShown(const GameState& state) {
    const std::string& log = state.statementText;
    const std::string total = " Total Company Value: " + plainNumber(state.cash.value());
    std::string shown;
    shown.reserve(log.size() + 1 + total.size());
    std::size_t from = 0;
    for (std::size_t cr = log.find("\r\n"); cr != std::string::npos; cr = log.find("\r\n", from)) {
        shown.append(log, from, cr - from);
        shown += '\n';
        from = cr + 2;
    }
    shown.append(log, from, std::string::npos);
    shown += '\n';
    shown += total;
    return shown;
}

}  // namespace quarnel
