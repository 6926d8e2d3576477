// Every window that is opened by name: the main window's buttons and menus and
// the windows that open other windows go through this table.
#include <string_view>
#include <utility>

#include "core/end_of_game_windows.h"
#include "core/high_score_windows.h"
#include "core/session_ui.h"
#include "products/creation_windows.h"
#include "products/release_dates_windows.h"
#include "products/software_shop_windows.h"
#include "products/testing_windows.h"
#include "sales/distribution_windows.h"
#include "staff/own_jobs_windows.h"

namespace quarnel {

namespace {

using Opener = void (*)(Session&);

template <class W>
constexpr Opener opener() {
    return [](Session& s) { s.show<W>(); };
}

// One line per window: {"FrmName", opener<FrmName>()}.
const std::pair<std::string_view, Opener> kWindows[] = {
    {"FrmDistribute", opener<FrmDistribute>()},
    {"FrmWinLoss", opener<FrmWinLoss>()},
    {"FrmEmailHighScore", opener<FrmEmailHighScore>()},
    {"FrmCreateSoftware", opener<FrmCreateSoftware>()},
    {"FrmProject", opener<FrmProject>()},
    {"FrmBuySoftware", opener<FrmBuySoftware>()},
    {"FrmTestApp", opener<FrmTestApp>()},
    {"FrmGetTest", opener<FrmGetTest>()},
    {"FrmReleaseDate", opener<FrmReleaseDate>()},
    {"FrmHaveYourSelf", opener<FrmHaveYourSelf>()},
};

}  // namespace

bool openWindowByName(Session& session, std::string_view name) {
    for (const auto& [windowName, open] : kWindows) {
        if (open && windowName == name) {
            open(session);
            return true;
        }
    }
    return false;
}

}  // namespace quarnel
