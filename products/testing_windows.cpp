#include "products/testing_windows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session_ui.h"
#include "platform/form_parts.h"
#include "platform/window_look.h"
#include "products/testing.h"

namespace quarnel {

namespace {

// Cancel on the left, OK on the right.
QHBoxLayout* buttonRow(QPushButton* cancel, QPushButton* ok) {
    auto* row = new QHBoxLayout;
    row->addWidget(cancel);
    row->addStretch();
    row->addWidget(ok);
    return row;
}

}  // namespace

FrmTestApp::FrmTestApp(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("FrmTestApp");
    setWindowTitle("Test Software");
    paintBlack(this);
    setFixedWidth(420);

    QStringList methods;
    for (const TestMethodInfo& m : testMethods())
        methods << QString::fromUtf8(m.listText.data(), static_cast<qsizetype>(m.listText.size()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addBanner(session, this), 0, Qt::AlignHCenter);
    layout->addWidget(titleLabel("Test Software", this));
    layout->addWidget(
        textLabel("Software that has bugs in it usually doesn't sell to well... This screen tests all the "
                  "software that has "
                  "not been distributed. That's why you, the owner of this great software giant, have the "
                  "ability to hire "
                  "people temporarily to test your software, or you can do it yourself. Select the method "
                  "that you would "
                  "like your software tested and press OK.",
                  this, "lblText"));
    layout->addWidget(textLabel("I want to...", this, "lblWant"));
    Combo1 = promptList("Combo1", "--Select Method--", methods, this);
    layout->addWidget(Combo1);
    Command2 = namedButton("Command2", "Cancel", this);
    Command1 = namedButton("Command1", "OK", this);
    layout->addLayout(buttonRow(Command2, Command1));

    connect(Command1, &QPushButton::clicked, this, &FrmTestApp::test);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void FrmTestApp::test() {
    const int index = selectedIndex(Combo1);
    const std::optional<TestMethod> method =
        index >= 0 ? std::optional<TestMethod>(testMethods()[index].method) : std::nullopt;
    if (testWithMethod(session_.state(), session_.dialogs(), method) != TestAppOutcome::NoMethodChosen)
        close();
}

FrmGetTest::FrmGetTest(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("FrmGetTest");
    setWindowTitle("Test Apps");
    paintBlack(this);
    setFixedWidth(420);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addBanner(session, this), 0, Qt::AlignHCenter);
    layout->addWidget(titleLabel("Test Applications", this));
    layout->addWidget(textLabel(
        "Error: OE 0x34511b6 : VE Exception 6"
        "                                        "
        "Errors such as the one above can really hurt your product's performance on the market. If the user "
        "sees "
        "an error like that... Well, you had better have some pretty good answers for that user. That's why "
        "it's "
        "important to test all your products. This screen allows you to order your testers to test the "
        "applications. Press OK to test the apps.",
        this, "lblText"));
    Command2 = namedButton("Command2", "Cancel", this);
    Command1 = namedButton("Command1", "OK", this);
    layout->addLayout(buttonRow(Command2, Command1));

    connect(Command1, &QPushButton::clicked, this, &FrmGetTest::test);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void FrmGetTest::test() {
    if (testWithOwnTesters(session_.state(), session_.dialogs()) == OwnTestersOutcome::NoTesters) close();
}

}  // namespace quarnel
