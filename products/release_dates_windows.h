#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;

namespace quarnel {

class Session;

// "Find The Release Date", each product with its completion day.
class FrmReleaseDate : public QWidget {
    Q_OBJECT
public:
    explicit FrmReleaseDate(Session& session, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;  // "OK"
};

}  // namespace quarnel
