#pragma once

// The release-date list: when each product is or was finished.

#include <string>
#include <vector>

#include "state/game_state.h"

namespace quarnel {

// One line per project slot holding a product, in slot order: the name, then
// " has been made on " or " will be made on ", then the completion day. A
// distributed product (completion day emptied) reads " will be made on " and
// nothing after it.
std::vector<std::string> releaseDateLines(const GameState& state);

}  // namespace quarnel
