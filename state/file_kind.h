#pragma once

#include <optional>
#include <string>

namespace quarnel {

// What is at the path when it is not a plain file: "a folder", "a named pipe",
// "a device", "a socket" or "not a plain file". Nothing when it is a regular
// file (a link to one counts) or when nothing is there, so that opening it
// reports the system's own reason. Only the path's details are looked at: the
// file is never opened, as opening a named pipe or a device can wait forever.
std::optional<std::string> notARegularFile(const std::string& path);

}  // namespace quarnel
