/*
 * Builds two testing windows. FrmTestApp lists the methods from testMethods and passes the chosen
 * one to testWithMethod. FrmGetTest has only Cancel and OK, and its OK calls testWithOwnTesters.
 * In both windows the rule functions show all messages and change the game state, and actOn
 * applies the WindowAfter they return.
 */
#include "products/testing_windows.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "products/testing.h"

namespace quarnel {

FrmTestApp::FrmTestApp(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmTestApp,
        {.caption = "Test Software",
         .title = "Test Software",
         .description =
             "Software that has bugs in it usually doesn't sell to well... This screen tests all the "
             "software that has not been distributed. That's why you, the owner of this great "
             "software giant, have the ability to hire people temporarily to test your software, or "
             "you can do it yourself. Select the method that you would like your software tested and "
             "press OK."});

    QStringList methods;
    // The list is filled in table order, so a list index is also the table index that test() looks
    // up.
    for (const TestMethodInfo& m : testMethods()) methods << qs(m.listText);
    frame.layout->addWidget(textLabel("I want to...", this, "lblWant"));
    Combo1 = promptList("Combo1", "--Select Method--", methods, this);
    frame.layout->addWidget(Combo1);
    const CancelOkRow buttons = cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "OK");
    Command2 = buttons.cancel;
    Command1 = buttons.ok;
    connect(Command1, &QPushButton::clicked, this, &FrmTestApp::test);
}

void FrmTestApp::test() {
    const std::optional<int> index = selectedIndex(Combo1);
    // The method is read from the table entry rather than cast from the index. With no selection
    // the result is nothing, and testWithMethod then asks the player to choose and keeps the
    // window open. This assumes selectedIndex counts entries from 0, in the order they were added.
    const std::optional<TestMethod> method =
        index ? std::optional<TestMethod>(testMethods()[*index].method) : std::nullopt;
    actOn(testWithMethod(session_.state(), session_.dialogs(), method), this);
}

FrmGetTest::FrmGetTest(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmGetTest,
        {.caption = "Test Apps",
         .title = "Test Applications",
         .description =
             "Error: OE 0x34511b6 : VE Exception 6"
             "                                        "
             "Errors such as the one above can really hurt your product's performance on the "
             "market. If the user sees an error like that... Well, you had better have some pretty "
             "good answers for that user. That's why it's important to test all your products. This "
             "screen allows you to order your testers to test the applications. Press OK to test "
             "the apps."});
    const CancelOkRow buttons = cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "OK");
    Command2 = buttons.cancel;
    Command1 = buttons.ok;
    // Each press runs a full round of testing. The window stays open afterwards, so pressing OK
    // again raises quality further, up to the cap of 20.
    connect(Command1, &QPushButton::clicked, this, &FrmGetTest::test);
}

void FrmGetTest::test() {
    actOn(testWithOwnTesters(session_.state(), session_.dialogs()), this);
}

}  // namespace quarnel
