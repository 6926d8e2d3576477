#pragma once

// Where the game's windows open. A window is placed by its frame, title bar
// included, so the player sees all of it: once when it first shows, and again
// as soon as the window manager has put a frame round it (until then the frame
// is the window itself, as it always is without a window manager).
//
// A window says where it wants to be in its constructor (placeAtTopCentre) or
// when it shows (centreOnScreen); a window that says nothing is centred over
// the window the session gives it, the main window. No window opens exactly
// on top of another one that is showing: it moves down and to the right by
// kCascadeStep until it is clear, staying on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace quarnel {

inline constexpr int kCascadeStep = 24;

// Two frames whose top-left corners are this close, across and down, lie on
// top of each other for the player.
inline constexpr int kSameSpot = 4;

// The window's frame opens `below` pixels under the top of its screen's
// available area (clear of panels), centred across it.
void placeAtTopCentre(QWidget* window, int below = 0);

// The window's frame opens in the middle of its screen's available area.
void centreOnScreen(QWidget* window);

// A window that has not said where it opens is centred over `over` (the main
// window; the screen when there is none showing). Call before the first show.
void placeWindow(QWidget* window, const QWidget* over);

// The arithmetic, on frames:
// the top-left of a frame of `size` at `below` under the top of `area`, centred across it;
QPoint topCentreSpot(QSize size, const QRect& area, int below);
// the top-left of a frame of `size` centred over the frame `over`, kept inside `area`;
QPoint centredOverSpot(QSize size, const QRect& over, const QRect& area);
// `spot` moved inside `area` as far as the size lets it, the top-left corner first;
QPoint keptInside(QPoint spot, QSize size, const QRect& area);
// `spot`, or the first step of the cascade from it that lies on no top-left
// corner of `taken`, kept inside `area`.
QPoint clearOf(QPoint spot, QSize size, const QRect& area, const std::vector<QPoint>& taken);

}  // namespace quarnel
