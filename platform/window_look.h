#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace quarnel {

class Session;

// The game's banner picture ("banner.bmp" from the program's folder) across
// the top of a window; an empty strip when the file is missing.
QLabel* addBanner(Session& session, QWidget* window);

// Black background with white text, as the game's windows look.
void paintBlack(QWidget* window);

}  // namespace quarnel
