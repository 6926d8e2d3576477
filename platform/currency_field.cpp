#include "platform/currency_field.h"

#include "state/numbers.h"

namespace quarnel {

CurrencyField::CurrencyField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { held_ = text; });
}

void CurrencyField::setHeldText(const QString& text) {
    held_ = text;
    if (editing_)
        setText(held_);
    else
        showFormatted();
}

void CurrencyField::setValue(double value) {
    setHeldText(QString::fromStdString(plainNumber(value)));
}

void CurrencyField::showFormatted() {
    const auto value = parseNumber(held_.toStdString());
    setText(value ? QString::fromStdString(cashText(*value)) : held_);
}

void CurrencyField::focusInEvent(QFocusEvent* event) {
    editing_ = !isReadOnly();
    if (editing_) setText(held_);
    QLineEdit::focusInEvent(event);
}

void CurrencyField::focusOutEvent(QFocusEvent* event) {
    editing_ = false;
    showFormatted();
    QLineEdit::focusOutEvent(event);
}

}  // namespace quarnel
