/*
 * Builds the pieces the game's windows share: the standard frame, Enter and Esc handling, the
 * Cancel/OK row, labels, lists and one-line text fields. standardFrame fixes a window's width and
 * installs HeightForWidth, which raises the window's minimum height whenever it is shown or its
 * layout asks to be redone. Each window's Enter and Esc state lives in a FormKeys object parented
 * to the window and found again through a dynamic property, so setMainButton and setEscapeButton
 * may be called in any order and more than once, while each key's shortcuts are made only once.
 * keepNarrow and addName work as a pair: the delegate caps each row's width so the view cuts the
 * text short, and the tooltip keeps the whole text.
 */
#include "platform/form_parts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QWidget>
#include <algorithm>

#include "platform/session.h"
#include "platform/window_look.h"

namespace quarnel {

// The size is passed explicitly, so a view that is not null-terminated converts only its own
// bytes.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// A window of fixed width takes the height its wrapped texts need at that
// width; Qt would size it for the width its texts would like instead.
class HeightForWidth : public QObject {
public:
    explicit HeightForWidth(QWidget* window) : QObject(window), window_(window) {}

    // Returning false lets Show and LayoutRequest still reach the window; the filter only watches
    // them. LayoutRequest also covers texts changed after the window is shown.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
            fit();
        return false;
    }

private:
    // Example: at a fixed width of 420 the layout reports 310; the minimum becomes 310, and a
    // window 280 tall is resized to 420 by 310. A window already taller keeps its height.
    void fit() {
        QLayout* layout = window_->layout();
        // Without word-wrapped contents the layout has no height-for-width, and Qt's own sizing
        // stands.
        if (!layout || !layout->hasHeightForWidth()) return;
        const int height = layout->totalHeightForWidth(window_->width());
        // A second pass that finds the same height changes nothing.
        if (height > 0 && height != window_->minimumHeight()) {
            window_->setMinimumHeight(height);
            if (window_->height() < height) window_->resize(window_->width(), height);
        }
    }

    QWidget* window_;
};

}  // namespace

FormFrame standardFrame(QWidget* window, Session& session, WindowId id, const FrameText& text) {
    window->setObjectName(qs(windowName(id)));
    window->setWindowTitle(text.caption);
    paintBlack(window);
    // A width of 0 leaves both width and height to Qt.
    if (text.width > 0) {
        window->setFixedWidth(text.width);
        window->installEventFilter(new HeightForWidth(window));
    }

    FormFrame frame;
    // Giving the window as parent installs this as the window's layout; the caller's controls go
    // below the title or description.
    frame.layout = new QVBoxLayout(window);
    frame.banner = addBanner(session.assetPath("banner.bmp"), window);
    frame.layout->addWidget(frame.banner, 0, Qt::AlignHCenter);
    frame.title = titleLabel(text.title, window, text.titleName);
    frame.layout->addWidget(frame.title);
    if (!text.description.isEmpty()) {
        frame.description = textLabel(text.description, window, text.descriptionName);
        frame.layout->addWidget(frame.description);
    }
    return frame;
}

namespace {

// The Enter and Esc keys of one window, kept beside it as a child.
class FormKeys : public QObject {
public:
    explicit FormKeys(QWidget* window) : QObject(window), window_(window) {}

    // The keys of `window`, made the first time they are asked for.
    static FormKeys* of(QWidget* window) {
        // The first call creates the FormKeys with the window as its parent, so it is deleted with
        // the window; later calls return the same object.
        const QVariant held = window->property(kProperty);
        if (held.isValid()) return static_cast<FormKeys*>(held.value<QObject*>());
        auto* keys = new FormKeys(window);
        window->setProperty(kProperty, QVariant::fromValue<QObject*>(keys));
        return keys;
    }
    // Never creates keys, so asking a window that has none leaves it untouched and gives nullptr.
    static const FormKeys* find(const QWidget* window) {
        const QVariant held = window->property(kProperty);
        return held.isValid() ? static_cast<const FormKeys*>(held.value<QObject*>()) : nullptr;
    }

    void setMain(QPushButton* button) {
        // Only one button is drawn as the default: the previous main button loses that look.
        if (main_ && main_ != button) main_->setDefault(false);
        main_ = button;
        if (button) button->setDefault(true);
        // Later calls only change main_, which enter() reads when the key is pressed.
        if (!enterWired_) {
            // Return is the main keyboard's key, Enter the keypad's.
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
                wire(QKeySequence(key), [this] { enter(); });
            enterWired_ = true;
        }
    }

    void setEscape(QPushButton* button) {
        escape_ = button;
        // escapeCloses_ is true only when nullptr was given; with a button set but disabled or
        // hidden, Esc does nothing.
        escapeCloses_ = button == nullptr;
        if (!escapeWired_) {
            wire(QKeySequence(Qt::Key_Escape), [this] { esc(); });
            escapeWired_ = true;
        }
    }

    QPushButton* main() const { return main_; }

private:
    static constexpr const char* kProperty = "quarnelFormKeys";

    template <class Act>
    void wire(const QKeySequence& key, Act act) {
        auto* shortcut = new QShortcut(key, window_);
        // The key fires while any widget inside this window has the focus.
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);  // a key held down presses once
        // `this` as context disconnects the lambda once the FormKeys is destroyed.
        QObject::connect(shortcut, &QShortcut::activated, this, act);
    }

    static bool takesKey(const QPushButton* button) {
        return button && button->isEnabled() && button->isVisible();
    }

    void enter() {
        auto* focused = qobject_cast<QPushButton*>(window_->focusWidget());
        // A focused button that belongs to another top-level window is ignored here.
        if (focused && focused->window() == window_ && takesKey(focused)) {
            focused->click();
            return;
        }
        // With no main button, or one disabled or hidden, Enter does nothing.
        if (takesKey(main_)) main_->click();
    }

    void esc() {
        if (escapeCloses_) {
            window_->close();
            return;
        }
        if (takesKey(escape_)) escape_->click();
    }

    QWidget* window_;
    // QPointer turns into null when the button is deleted, so a stale button is never clicked.
    QPointer<QPushButton> main_;
    QPointer<QPushButton> escape_;
    bool escapeCloses_ = false;
    bool enterWired_ = false;
    bool escapeWired_ = false;
};

}  // namespace

void setMainButton(QWidget* window, QPushButton* button) {
    FormKeys::of(window)->setMain(button);
}

void setEscapeButton(QWidget* window, QPushButton* button) {
    FormKeys::of(window)->setEscape(button);
}

QPushButton* mainButton(const QWidget* window) {
    const FormKeys* keys = FormKeys::find(window);
    return keys ? keys->main() : nullptr;
}

// For {a, b, c} this calls setTabOrder(a, b) and then setTabOrder(b, c); a list of fewer than two
// widgets changes nothing.
void tabInOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* before = nullptr;
    for (QWidget* widget : widgets) {
        if (before) QWidget::setTabOrder(before, widget);
        before = widget;
    }
}

CancelOkRow cancelOkRow(QWidget* window, QBoxLayout* layout, const QString& cancelName,
                        const QString& cancelText, const QString& okName, const QString& okText) {
    CancelOkRow row;
    row.cancel = namedButton(cancelName, cancelText, window);
    row.ok = namedButton(okName, okText, window);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(row.cancel);
    // The stretch pushes Cancel to the left edge and OK to the right.
    buttons->addStretch();
    buttons->addWidget(row.ok);
    layout->addLayout(buttons);
    QObject::connect(row.cancel, &QPushButton::clicked, window, &QWidget::close);
    setMainButton(window, row.ok);
    setEscapeButton(window, row.cancel);
    return row;
}

void actOn(WindowAfter after, QWidget* window) {
    // Every other WindowAfter value leaves the window open.
    if (after == WindowAfter::Close) window->close();
}

QLabel* titleLabel(const QString& text, QWidget* parent, const QString& name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so characters the player typed that look like markup show as they are.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* textLabel(const QString& text, QWidget* parent, const QString& name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QComboBox* promptList(const QString& name, const QString& prompt, const QStringList& entries,
                      QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setPlaceholderText(prompt);
    list->addItems(entries);
    // Adding items to an empty box selects the first one, so the selection is cleared again to
    // show the prompt.
    list->setCurrentIndex(-1);
    return list;
}

std::optional<int> selectedIndex(const QComboBox* list) {
    const int index = list->currentIndex();
    if (index < 0) return std::nullopt;
    return index;
}

QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Without this a focused button would draw itself as the default and compete with the main
    // button.
    button->setAutoDefault(false);
    return button;
}

namespace {

// Entries no wider than the list, so the view cuts long names short instead of scrolling.
class FitToViewDelegate : public QStyledItemDelegate {
public:
    explicit FitToViewDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Example: with a viewport 300 pixels wide, an entry that wants 450 gets a hint of 300 and
        // is cut short by the view.
        size.setWidth(std::min(size.width(), view_->viewport()->width()));
        return size;
    }

private:
    QAbstractItemView* view_;
};

}  // namespace

void keepNarrow(QComboBox* list) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box is sized for 20 characters, however long its entries are.
    list->setMinimumContentsLength(20);
    list->view()->setTextElideMode(Qt::ElideRight);
}

void keepNarrow(QListWidget* list) {
    list->setTextElideMode(Qt::ElideRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new FitToViewDelegate(list));
}

void addName(QComboBox* list, const QString& name) {
    list->addItem(name);
    // count() - 1 is the row addItem just appended.
    list->setItemData(list->count() - 1, name, Qt::ToolTipRole);
}

void addName(QListWidget* list, const QString& name) {
    auto* item = new QListWidgetItem(name, list);
    item->setToolTip(name);
}

QLineEdit* lineField(const QString& name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    keepOnOneLine(field);
    return field;
}

void keepOnOneLine(QLineEdit* field) {
    // Example: "ab\ncd" with the cursor at 5 has one break before the cursor, so it becomes "abcd"
    // with the cursor at 4.
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        // Matches CR, LF, NEL and the Unicode line and paragraph separators; static, so it is
        // compiled once for all fields.
        static const QRegularExpression lineBreaks("[\\r\\n\\x{85}\\x{2028}\\x{2029}]");
        // setText below emits textChanged again; the new text has no breaks, so that second call
        // returns here.
        if (!text.contains(lineBreaks)) return;
        const int cursor = field->cursorPosition();
        const int before = static_cast<int>(text.left(cursor).count(lineBreaks));
        QString oneLine = text;
        oneLine.remove(lineBreaks);
        field->setText(oneLine);
        field->setCursorPosition(cursor - before);
    });
}

}  // namespace quarnel
