/*
 * Implements the game's generator on a 64-bit Mersenne Twister, and saves and restores its state
 * as the text the engine's stream operators write and read.
 */
#include "state/random.h"

#include <chrono>
#include <sstream>

namespace quarnel {

SystemRandom::SystemRandom()
    : engine_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
              static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

// The top 53 of the 64 bits are scaled by 2^-53, so the largest draw is 1 - 2^-53.
double SystemRandom::next() {
    // 53 random bits give a double in [0, 1) exactly.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

std::optional<std::string> SystemRandom::saveState() const {
    std::ostringstream out;
    out << engine_;
    return out.str();
}

// The text is read into a separate engine, so a failed or over-long read leaves engine_ as it was.
bool SystemRandom::restoreState(const std::string& state) {
    std::istringstream in(state);
    std::mt19937_64 restored;
    in >> restored;
    if (in.fail()) return false;
    in >> std::ws;
    if (!in.eof()) return false;  // more than one state
    engine_ = restored;
    return true;
}

}  // namespace quarnel
