/*
 * Builds the About window's version line from a GameVersion and its caption from the game's title.
 */
#include "core/about.h"

#include "state/dialogs.h"

namespace quarnel {

std::string versionLine(const GameVersion& version) {
    return "Version " + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.revision);
}

std::string aboutCaption() {
    return "About " + kGameTitle;
}

}  // namespace quarnel
