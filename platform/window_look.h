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

// The game's text is drawn without hinting. The windows are laid out to the
// pixel, so a caption must measure the same whatever hinting the desktop asks
// for; and the glyphs of the first screen are rendered without running
// FreeType's autohinter over each of them.
void useUnhintedText();

}  // namespace quarnel
