#include "state/random.h"

#include <chrono>

namespace quarnel {

SystemRandom::SystemRandom()
    : engine_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
              static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

double SystemRandom::next() {
    // 53 random bits give a double in [0, 1) exactly.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace quarnel
