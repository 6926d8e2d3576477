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
    const std::string plain = plainNumber(value);
    held_ = QString::fromStdString(plain);
    if (editing_)
        setText(held_);
    else
        showFormatted(plain);
}

void CurrencyField::showFormatted() {
    showFormatted(held_.toStdString());
}

// The field shows the number its text holds, which may be a little off the
// value written (the text keeps 15 significant digits).
void CurrencyField::showFormatted(const std::string& held) {
    const auto value = parseNumber(held);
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
