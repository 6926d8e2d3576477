#pragma once

// The game's name, version and the texts of the About and help windows.

#include <string>

namespace quarnel {

struct GameVersion {
    int major = 1;
    int minor = 0;
    int revision = 0;
};

inline constexpr GameVersion kGameVersion{};

// "Version 1.0.0"
std::string versionLine(const GameVersion& version = kGameVersion);

// "About Quarnel"
std::string aboutCaption();

inline const std::string kAboutDescription =
    "Quarnel allows you to run your own software empire. You can control everything from the number of "
    "offices you have, to which office your employee resides in, to which software store you sell to.";

inline const std::string kSystemInfoUnavailable = "System Information Is Unavailable At This Time";

// The help page, in the program's folder.
inline const std::string kHelpFileName = "Help.htm";

}  // namespace quarnel
