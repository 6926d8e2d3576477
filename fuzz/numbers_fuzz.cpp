// Feeds anything to the number reader and every number to the writers: the
// reader never fails, and every finite number read is written as text the
// reader reads back as the same number to 15 significant digits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "state/numbers.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void writeAndReadBack(double x) {
    const std::string plain = quarnel::plainNumber(x);
    quarnel::cashText(x);
    quarnel::moneyText(x);
    if (!std::isfinite(x)) return;
    const auto back = quarnel::parseNumber(plain);
    check(back.has_value());
    check(std::fabs(*back - x) <= std::fabs(x) * 1e-14);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = quarnel::parseNumber(text)) {
        check(std::isfinite(*value));
        writeAndReadBack(*value);
    }
    // The same bytes as a raw double reach values no typed text does.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        writeAndReadBack(raw);
    }
    return 0;
}
