#pragma once

// "Have Yourself Do...": the jobs the player can give himself.

#include <optional>
#include <span>
#include <string_view>

#include "state/window_id.h"

namespace quarnel {

struct OwnJob {
    std::string_view text;  // the entry of the job list `c`
    WindowId window;        // the window the job opens
};

// The five jobs, in list order.
std::span<const OwnJob> ownJobs();

// The window that "Give Me The Job" opens for the selection; nothing without one.
std::optional<WindowId> ownJobWindow(std::optional<int> selected);

}  // namespace quarnel
