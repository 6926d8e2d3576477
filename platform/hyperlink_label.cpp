/*
 * Shows a focusable label that opens its URL on a click, or on Enter or Space. open checks for a
 * missing local file before it calls the opener, reporting fileMissing as true; when the opener
 * returns false it reports false. Claiming Enter at ShortcutOverride lets the label take the key
 * before a window shortcut on Enter does.
 */
#include "platform/hyperlink_label.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

namespace quarnel {

HyperlinkLabel::HyperlinkLabel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent), opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

bool HyperlinkLabel::open() {
    // The opener is never called for a local file that does not exist.
    if (url_.isLocalFile() && !QFileInfo::exists(url_.toLocalFile())) {
        emit openFailed(url_, true);
        return false;
    }
    if (!opener_(url_)) {
        emit openFailed(url_, false);
        return false;
    }
    return true;
}

bool HyperlinkLabel::event(QEvent* event) {
    // ShortcutOverride reaches the focused widget before shortcuts are matched; accepting it makes
    // Qt send the key as a key press to this label.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QLabel::event(event);
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release inside the label opens it, so pressing and then dragging off does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        open();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void HyperlinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: open(); return;
        default: QLabel::keyPressEvent(event);
    }
}

}  // namespace quarnel
