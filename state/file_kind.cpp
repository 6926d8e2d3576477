#include "state/file_kind.h"

#include <filesystem>
#include <system_error>

namespace quarnel {

std::optional<std::string> notARegularFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);  // follows links
    switch (status.type()) {
        case fs::file_type::regular:
        case fs::file_type::not_found:
        case fs::file_type::none: return std::nullopt;
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::character:
        case fs::file_type::block: return "a device";
        case fs::file_type::socket: return "a socket";
        default: break;
    }
    // A path whose details cannot be read (no permission on its folder) is
    // left to the opening, which tells why.
    return ec ? std::nullopt : std::optional<std::string>("not a plain file");
}

}  // namespace quarnel
