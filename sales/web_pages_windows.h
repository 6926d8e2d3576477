#pragma once

#include <QWidget>

#include "sales/web_pages.h"

class QComboBox;
class QPushButton;

namespace quarnel {

class Session;

// "Make Web Products": company pages, product pages and demos.
class FrmMakeWebPage : public QWidget {
    Q_OBJECT
public:
    explicit FrmMakeWebPage(Session& session, QWidget* parent = nullptr);

    // The two lists as built when the window opened.
    const WebProductsLists& lists() const { return lists_; }

    QComboBox* Combo1 = nullptr;      // pages
    QComboBox* Combo2 = nullptr;      // demos
    QPushButton* Command2 = nullptr;  // "Cancel"
    QPushButton* Command3 = nullptr;  // "Done"

private:
    void done();

    Session& session_;
    WebProductsLists lists_;
};

}  // namespace quarnel
