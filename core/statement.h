#pragma once

// The company's financial statement as the player reads it.

#include <string>

#include "state/game_state.h"

namespace quarnel {

// The statement log as it stands, a line break (CR LF), then
// " Total Company Value: " and the cash as a plain number.
std::string statementWithTotal(const GameState& state);

// The same as the statement window shows it: every CR LF a plain line break
// (LF), a lone CR kept. Made in one pass, however long the log: the time grows
// with the log's length and no faster.
std::string statementShown(const GameState& state);

}  // namespace quarnel
