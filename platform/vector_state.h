#pragma once

namespace quarnel {

// Marks the upper halves of the processor's wide vector registers as clean.
// Some library code the windows run (drawing, text) leaves them dirty, and
// then every plain floating-point instruction of the rules that follow waits
// on them: the day ran about three times slower inside the game than on its
// own. Clearing them before the day's rules costs one instruction. Nothing
// happens on processors without those registers or on other architectures.
void clearUpperVectorState();

}  // namespace quarnel
