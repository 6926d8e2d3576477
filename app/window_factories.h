#pragma once

#include "platform/session.h"

namespace quarnel {

// How every window the game has so far is built, by id. The set-up windows
// and the main window are built once, when the game starts, and have none.
const WindowFactories& windowFactories();

}  // namespace quarnel
