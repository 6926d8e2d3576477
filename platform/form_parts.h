#pragma once

// Small builders for the parts most of the game's windows share: the title,
// the description text, a drop-down list with a prompt, a named button.

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace quarnel {

// A large bold title label.
QLabel* titleLabel(const QString& text, QWidget* parent, const QString& name = "lblTitle");

// A word-wrapped plain-text label.
QLabel* textLabel(const QString& text, QWidget* parent, const QString& name);

// A drop-down list filled with `entries`, showing `prompt` while nothing is selected.
QComboBox* promptList(const QString& name, const QString& prompt, const QStringList& entries,
                      QWidget* parent);

// The list's selection, or -1 when nothing is selected.
int selectedIndex(const QComboBox* list);

QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent);

// Places a window `below` pixels under the top edge of its screen, centred horizontally.
void placeAtTopCentre(QWidget* window, int below = 0);

}  // namespace quarnel
