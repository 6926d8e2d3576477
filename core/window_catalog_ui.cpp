// Every window the main window and the other windows open by name.
#include <string_view>

#include "core/session_ui.h"

namespace quarnel {

bool openWindowByName(Session& session, std::string_view name) {
    (void)session;
    (void)name;
    return false;
}

}  // namespace quarnel
