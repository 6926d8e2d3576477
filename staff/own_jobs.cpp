/*
 * Holds the fixed list of jobs the player can give himself, and maps a position in that list to
 * the window the job opens.
 */
#include "staff/own_jobs.h"

namespace quarnel {

namespace {

constexpr JobEntry kOwnJobs[] = {
    {"Create Software Package (sounds, art, etc...)", WindowId::FrmCreateSoftware},
    {"Learn To Make A Product", WindowId::FrmLearnProduct},
    {"Make Web Page", WindowId::FrmMakeWebPage},
    {"Market A Product", WindowId::FrmMarketProduct},
    {"Test Program", WindowId::FrmTestApp},
};

}  // namespace

std::span<const JobEntry> ownJobs() {
    return kOwnJobs;
}

std::optional<WindowId> ownJobWindow(std::optional<int> selected) {
    // Nothing selected, or an index outside the five entries (such as -1 or 5), gives nothing.
    if (!selected || *selected < 0 || *selected >= static_cast<int>(std::size(kOwnJobs))) return std::nullopt;
    return kOwnJobs[*selected].window;
}

}  // namespace quarnel
