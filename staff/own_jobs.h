#pragma once

// "Have Yourself Do...": the jobs the player can give himself.

#include <optional>
#include <span>

#include "staff/orders.h"

namespace quarnel {

// The five jobs, in list order; each opens its window.
std::span<const JobEntry> ownJobs();

// The window that "Give Me The Job" opens for the selection, or nothing.
std::optional<WindowId> ownJobWindow(std::optional<int> selected);

}  // namespace quarnel
