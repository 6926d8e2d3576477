/*
 * Lists every named project slot with its completion day and says whether that day has passed.
 */
#include "products/release_dates.h"

namespace quarnel {

std::vector<std::string> releaseDateLines(const GameState& state) {
    std::vector<std::string> lines;
    for (int i = 0; i < kProjectSlots; ++i) {
        if (state.projName[i].empty()) continue;
        const Maybe& done = state.projDoneDay[i];
        // A day equal to today counts as made.
        const bool made = !done.empty() && done.num() <= state.currentDay;
        lines.push_back(state.projName[i] + (made ? " has been made on " : " will be made on ") +
                        done.text());
    }
    return lines;
}

}  // namespace quarnel
