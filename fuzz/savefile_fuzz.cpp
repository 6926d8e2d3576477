// Feeds anything to the saved-game reader: it never crashes, it either gives
// a game or names a fault, and a game it gives is one the checked writer saves
// (unless its text grows past the largest saved game), as text it reads again
// as the same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "state/save_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quarnel::SaveReadResult r = quarnel::readSaveGameText(text);
    if (r.game.has_value() == !r.fault.empty()) std::abort();
    if (r.game) {
        const std::string again = quarnel::saveGameText(*r.game);
        const quarnel::SaveWriteResult checked = quarnel::saveGameChecked(*r.game);
        if (checked.text != again && again.size() <= quarnel::kMaxSaveFileBytes) std::abort();
        const quarnel::SaveReadResult back = quarnel::readSaveGameText(again);
        if (!back.game || quarnel::saveGameText(*back.game) != again) std::abort();
    }
    return 0;
}
