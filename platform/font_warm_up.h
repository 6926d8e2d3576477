#pragma once

namespace quarnel {

// Reading the desktop's font configuration is the largest single piece of the
// game's start: several milliseconds of parsing before the first text can be
// measured. startReadingFonts() reads it on a thread of its own while the
// program connects to the window system, and finishReadingFonts() waits for it
// before the first window is built, so Qt finds it read. Both are optional:
// without them Qt reads the configuration itself when it first needs a font.
void startReadingFonts();
void finishReadingFonts();

}  // namespace quarnel
