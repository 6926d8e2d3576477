#pragma once

#include <cstddef>
#include <vector>

#include "state/game_state.h"

namespace quarnel {

// Writes today's record at the end of the history: the day, the cash, both
// competitors' totals and, once the company is public, its share price.
void recordDay(GameState& state);

// The lines the Company History window draws from the history.
enum class HistoryLine { Cash, SofttDisc, Freiner, SharePrice };

struct LinePoint {
    double day = 0;
    double value = 0;

    friend bool operator==(const LinePoint&, const LinePoint&) = default;
};

// One line of the history, every day of it that has a value (the share price
// only on the days the company was public).
std::vector<LinePoint> linePoints(const DayHistory& history, HistoryLine line);

// The line with few enough points to draw at any length of game, cut into
// `buckets` runs of consecutive days: the first and the last day are a run
// each, and every run between keeps its lowest and its highest point, in day
// order, so a one-day spike is never lost. At most 2 x buckets points (and
// never fewer than the first and last day); a line of no more than `buckets`
// days comes back whole.
std::vector<LinePoint> thinLine(const DayHistory& history, HistoryLine line, std::size_t buckets);

}  // namespace quarnel
