#pragma once

#include <QWidget>
#include <vector>

#include "sales/campaigns.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace quarnel {

class Session;

// "Market Product/Co.": buys an advertising campaign for one product.
class FrmMarketProduct : public QWidget {
    Q_OBJECT
public:
    explicit FrmMarketProduct(Session& session, QWidget* parent = nullptr);

    // The project slot of each entry of Combo1, in list order.
    const std::vector<CampaignProduct>& campaignSlot() const { return products_; }
    // The cost of the offer last chosen; empty until one is chosen.
    const Maybe& campaignCost() const { return campaignCost_; }

    QComboBox* Combo1 = nullptr;      // what to market
    QComboBox* Combo2 = nullptr;      // advertising method
    QComboBox* Combo3 = nullptr;      // specifics
    QLabel* Label6 = nullptr;         // the cost
    QPushButton* Command1 = nullptr;  // "Get it!"
    QPushButton* Command2 = nullptr;  // "Cancel"

private:
    void methodChosen(int index);
    void specificChosen(int index);
    void getIt();

    Session& session_;
    std::vector<CampaignProduct> products_;
    Maybe campaignCost_;
};

}  // namespace quarnel
