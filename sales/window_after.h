#pragma once

namespace quarnel {

// What a window's main button leaves behind: the window stays open or closes.
enum class WindowAfter { Stay, Close };

}  // namespace quarnel
