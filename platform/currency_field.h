#pragma once

#include <QLineEdit>
#include <string>

namespace quarnel {

// A number field with a money display format, in the role of a masked-edit
// box: it holds the plain text it was given ("1234.5678") and shows it as
// "$1,234.57" (negatives "($50.00)") whenever it is not being edited.
class CurrencyField : public QLineEdit {
    Q_OBJECT
public:
    explicit CurrencyField(QWidget* parent = nullptr);

    // The text as held, not as shown.
    QString heldText() const { return held_; }
    void setHeldText(const QString& text);
    void setValue(double value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void hold(const QString& text, const std::string& held);
    void showFormatted();
    void showFormatted(const std::string& held);

    QString held_;
    bool editing_ = false;
};

}  // namespace quarnel
