/*
 * Shows typed text on one line, cut with "..." to the label's current width only when painted,
 * keeps the full text as tooltip, and asks the layout for no width of its own.
 */
#include "platform/name_label.h"

#include <QPainter>
#include <QStyle>

namespace quarnel {

NameLabel::NameLabel(QWidget* parent) : QLabel(parent) {
    // Plain text, so a typed name is never read as markup.
    setTextFormat(Qt::PlainText);
}

void NameLabel::setName(const QString& name) {
    setText(name);
    setToolTip(name);
}

QString NameLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize NameLabel::sizeHint() const {
    return minimumSizeHint();
}

QSize NameLabel::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    // The width is the margins alone, so the layout decides how much text shows.
    return {m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom()};
}

void NameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
}

}  // namespace quarnel
