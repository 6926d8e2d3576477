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

}  // namespace quarnel
