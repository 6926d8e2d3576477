#pragma once

// "Have Yourself Do...": the jobs the player can give himself.

#include <optional>
#include <span>
#include <string_view>

namespace quarnel {

struct OwnJob {
    std::string_view text;    // the entry of the job list `c`
    std::string_view window;  // the window the job opens; empty while the job does nothing yet
};

// The five jobs, in list order.
std::span<const OwnJob> ownJobs();

// The window that "Give Me The Job" opens for the selection, or nothing (no
// selection, or a job that does nothing yet).
std::optional<std::string_view> ownJobWindow(std::optional<int> selected);

}  // namespace quarnel
