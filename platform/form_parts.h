#pragma once

// The window kit: the parts most of the game's windows share. A window is its
// controls and its handlers; its frame (name, caption, black background,
// banner, title, description) and its Cancel/OK row come from here.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/placement.h"  // where windows open: placeAtTopCentre, centreOnScreen
#include "state/window_id.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace quarnel {

class Session;

// Game text (UTF-8) as Qt text.
QString qs(std::string_view text);

// What a standard window shows at its top.
struct FrameText {
    QString caption;
    QString title;
    QString description;  // none when empty
    int width = 420;      // fixed width in pixels; 0 lets the contents decide
    const char* titleName = "lblTitle";
    const char* descriptionName = "lblText";
};

struct FormFrame {
    QVBoxLayout* layout = nullptr;  // the window's layout; controls go below the description
    QLabel* banner = nullptr;
    QLabel* title = nullptr;
    QLabel* description = nullptr;  // nullptr when the window has none
};

// Names the window after its id and gives it the game's look: black, with the
// banner, a large bold title and the description, one under the other.
FormFrame standardFrame(QWidget* window, Session& session, WindowId id, const FrameText& text);

struct CancelOkRow {
    QPushButton* cancel = nullptr;
    QPushButton* ok = nullptr;
};

// The buttons at the foot of a window: Cancel on the left, OK on the right.
// Cancel closes the window; OK is for the window to connect. OK is the main
// button (Enter) and Cancel the escape button (Esc).
CancelOkRow cancelOkRow(QWidget* window, QBoxLayout* layout, const QString& cancelName,
                        const QString& cancelText, const QString& okName, const QString& okText);

// Enter and Esc in a window. The game's windows are plain widgets, not
// dialogs, so the keys are wired here, once for every window (cancelOkRow does
// it for the windows with a Cancel/OK row):
// - Enter presses the window's main button, which is drawn as the default
//   button; while another push button of the window has the focus, Enter
//   presses that one instead. setMainButton may be called again to make
//   another button the main one.
// - Esc presses the escape button (Cancel), or closes the window when it is
//   given none (nullptr).
// A disabled or hidden button takes no key. A control that wants the key for
// itself keeps it: a multi-line text box being typed in gets its new line, an
// open drop-down list closes on Esc.
void setMainButton(QWidget* window, QPushButton* button);
void setEscapeButton(QWidget* window, QPushButton* button);

// The button Enter presses, nullptr when the window has none.
QPushButton* mainButton(const QWidget* window);

// Makes Tab go through `widgets` in the order given, for windows whose
// controls are not created in the order they are seen. Tab's order is a
// cycle: the window's first control already follows its last one, so moving
// it there changes nothing; move the others first.
void tabInOrder(std::initializer_list<QWidget*> widgets);

// Closes the window when its rule says so.
void actOn(WindowAfter after, QWidget* window);

// A large bold title label.
QLabel* titleLabel(const QString& text, QWidget* parent, const QString& name = "lblTitle");

// A word-wrapped plain-text label.
QLabel* textLabel(const QString& text, QWidget* parent, const QString& name);

// A drop-down list filled with `entries`, showing `prompt` while nothing is selected.
QComboBox* promptList(const QString& name, const QString& prompt, const QStringList& entries,
                      QWidget* parent);

// The list's selection, or nothing while none is selected.
std::optional<int> selectedIndex(const QComboBox* list);

QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent);

// Lists that show names the player typed keep their window's size: what does
// not fit is cut short with "...", and the whole name shows as the entry's
// tooltip (NameLabel does the same for a label).
void keepNarrow(QComboBox* list);
void keepNarrow(QListWidget* list);
void addName(QComboBox* list, const QString& name);
void addName(QListWidget* list, const QString& name);

// A one-line text field: line breaks typed or pasted into it are dropped.
QLineEdit* lineField(const QString& name, QWidget* parent);
void keepOnOneLine(QLineEdit* field);

}  // namespace quarnel
