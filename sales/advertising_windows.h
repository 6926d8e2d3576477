#pragma once

#include <QWidget>
#include <optional>

class QComboBox;
class QPushButton;

namespace quarnel {

class CurrencyField;
class Session;

// "Advertising Page": sells advertising space on the company's site.
class FrmAdvertise : public QWidget {
    Q_OBJECT
public:
    explicit FrmAdvertise(Session& session, QWidget* parent = nullptr);

    // The number of advertisers last found; nothing before a search found any.
    std::optional<int> advertiserCount() const { return advertiserCount_; }

    QComboBox* cbobanner = nullptr;
    CurrencyField* cpmbanner = nullptr;
    QComboBox* cbosmallbanner = nullptr;
    CurrencyField* cpmsmallbanner = nullptr;
    QComboBox* cbosmallbutton = nullptr;
    CurrencyField* cpmbutton = nullptr;
    QPushButton* Command1 = nullptr;  // "OK, Seek Advertisers"
    QPushButton* Command2 = nullptr;  // "Cancel"

private:
    void seek();

    Session& session_;
    std::optional<int> advertiserCount_;
};

}  // namespace quarnel
