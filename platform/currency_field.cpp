#include "platform/currency_field.h"

#include "state/numbers.h"

namespace quarnel {

CurrencyField::CurrencyField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { held_ = text; });
}

void CurrencyField::setHeldText(const QString& text) {
    hold(text, text.toStdString());
}

void CurrencyField::setValue(double value) {
    const std::string plain = plainNumber(value);
    hold(QString::fromStdString(plain), plain);
}

// The text held, given both ways so the day's value is not converted back.
void CurrencyField::hold(const QString& text, const std::string& held) {
    held_ = text;
    if (editing_)
        setText(held_);
    else
        showFormatted(held);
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
