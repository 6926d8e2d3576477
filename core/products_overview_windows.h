#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;
class QTableWidget;

namespace quarnel {

class Session;

// "Products": every product of the company and every shareware listing, with
// the last twenty notices; it follows the days while open.
class FrmProducts : public QWidget {
    Q_OBJECT
public:
    explicit FrmProducts(Session& session, QWidget* parent = nullptr);

    // Shows the products, listings and notices as they stand.
    void refresh();

    QTableWidget* grdProducts = nullptr;  // name, kind, state, quality, demand, demo
    QTableWidget* grdListings = nullptr;  // name, site, price, rating, sold, on sale since
    QListWidget* lstNotices = nullptr;
    QPushButton* Command1 = nullptr;  // "OK"

private:
    void showNotices();

    Session& session_;
};

}  // namespace quarnel
