#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace quarnel {

// The game's banner picture across the top of a window; an empty strip when
// the file is missing.
QLabel* addBanner(const QString& bannerFile, QWidget* window);

// Black background with white text, as the game's windows look.
void paintBlack(QWidget* window);

// How the game draws its text: without hinting, and Latin text without
// kerning (a script that needs shaping is still shaped). The windows are laid
// out to the pixel, so a caption must measure the same whatever hinting the
// desktop asks for; and the first screen's text goes neither through
// FreeType's autohinter nor through the shaper.
void useGameText();

}  // namespace quarnel
