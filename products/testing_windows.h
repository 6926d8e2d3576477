#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace quarnel {

class Session;

// "Test Software", testing every product by hired testers or oneself.
class FrmTestApp : public QWidget {
    Q_OBJECT
public:
    explicit FrmTestApp(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Cancel"

private:
    void test();

    Session& session_;
};

// "Test Apps", the company's own testers test every product.
class FrmGetTest : public QWidget {
    Q_OBJECT
public:
    explicit FrmGetTest(Session& session, QWidget* parent = nullptr);

    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Cancel"

private:
    void test();

    Session& session_;
};

}  // namespace quarnel
