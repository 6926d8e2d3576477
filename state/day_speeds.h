#pragma once

#include <algorithm>

namespace quarnel {

// The four speeds of the day clock, as the Time Speed menu offers them.
struct DaySpeed {
    const char* menuName;  // the menu entry's objectName
    const char* caption;
    int interval;  // ms per game day
};

inline constexpr DaySpeed kDaySpeeds[] = {
    {"mnuSlow", "Slow (4 seconds per day)", 4000},
    {"mnuNormal", "Normal (1.5 seconds per day)", 1500},
    {"mnuFast", "Fast (1 second per day)", 1000},
    {"mnuLightningFast", "Lightning Fast (0.2 seconds per day)", 200},
};

// A new game runs at Normal speed.
inline constexpr int kNormalDayInterval = 1500;

constexpr bool isDaySpeed(int interval) {
    return std::ranges::any_of(kDaySpeeds, [interval](const DaySpeed& s) { return s.interval == interval; });
}

static_assert(isDaySpeed(kNormalDayInterval));

}  // namespace quarnel
