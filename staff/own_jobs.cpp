#include "staff/own_jobs.h"

namespace quarnel {

namespace {

// Jobs 1 (learning to make a product) and 3 (marketing a product) open
// nothing until the game has them.
constexpr OwnJob kOwnJobs[] = {
    {"Create Software Package (sounds, art, etc...)", "FrmCreateSoftware"},
    {"Learn To Make A New Product", ""},
    {"Make Web Page", "FrmMakeWebPage"},
    {"Market Product", ""},
    {"Test Program", "FrmTestApp"},
};

}  // namespace

std::span<const OwnJob> ownJobs() {
    return kOwnJobs;
}

std::optional<std::string_view> ownJobWindow(std::optional<int> selected) {
    if (!selected || *selected < 0 || *selected >= static_cast<int>(std::size(kOwnJobs))) return std::nullopt;
    const std::string_view window = kOwnJobs[*selected].window;
    if (window.empty()) return std::nullopt;
    return window;
}

}  // namespace quarnel
