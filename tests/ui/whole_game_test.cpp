// A whole game, driven through the real windows the way a player would: set
// up the company, buy a programming tool, make a product alone, wait for it,
// list it as shareware, watch the money come in and reach the verdict.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/start_game.h"
#include "core/end_of_game_windows.h"
#include "core/main_windows.h"
#include "core/startup_windows.h"
#include "products/creation_windows.h"
#include "products/software_shop_windows.h"
#include "sales/distribution_windows.h"
#include "staff/own_jobs_windows.h"
#include "support/scripted.h"

using namespace quarnel;

namespace {

template <class W>
W* child(QWidget* window, const char* name) {
    W* found = window->findChild<W*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void click(QWidget* window, const char* button) {
    child<QPushButton>(window, button)->click();
}

void choose(QWidget* window, const char* list, const QString& text) {
    QComboBox* box = child<QComboBox>(window, list);
    const int at = box->findText(text);
    ASSERT_GE(at, 0) << text.toStdString() << " in " << list;
    box->setCurrentIndex(at);
    emit box->activated(at);
}

// Presses and releases a picture button of the main window.
void pressButton(QWidget* picture) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF at(5, 5);
        QMouseEvent event(type, at, picture->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &event);
    }
}

// Lets the main window's clock run on a fast interval until `done` holds.
bool runDaysUntil(QTimer* clock, const std::function<bool()>& done) {
    clock->setInterval(1);
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

}  // namespace

TEST(WholeGame, FromSetUpToTheVerdict) {
    auto dialogs = std::make_unique<test::ScriptedDialogs>();
    test::ScriptedDialogs& boxes = *dialogs;
    std::unique_ptr<Session> session(
        startGame(std::move(dialogs), std::make_unique<test::ScriptedRandom>(), QUARNEL_ASSETS_DIR));
    bool ended = false;
    session->endProgramHook = [&] { ended = true; };
    GameState& state = session->state();

    // Register with the preset name and money, keep the preset options.
    auto* registration = session->find<FrmStartUp>(WindowId::FrmStartUp, FindHidden::Yes);
    ASSERT_NE(registration, nullptr);
    click(registration, "Command2");
    click(session->find<FrmStartUp2>(WindowId::FrmStartUp2, FindHidden::Yes), "Command1");
    auto* main = session->find<FrmMainGame>(WindowId::FrmMainGame, FindHidden::Yes);
    ASSERT_TRUE(main->isEnabled());
    auto* clock = child<QTimer>(main, "Timer1");
    clock->stop();

    // A programming tool first.
    child<QAction>(main, "mnuGetSoftware")->trigger();
    auto* shop = session->find<FrmBuySoftware>(WindowId::FrmBuySoftware);
    ASSERT_NE(shop, nullptr);
    choose(shop, "cbopgm", "B-BIL");
    click(shop, "Command1");
    EXPECT_EQ(state.pgmToolName, "B-BIL");
    EXPECT_EQ(state.cash.value(), 100000 - 99);

    // Give myself the job of making a database program.
    pressButton(child<QLabel>(main, "Image24"));
    auto* job = session->find<FrmHaveYourSelf>(WindowId::FrmHaveYourSelf);
    ASSERT_NE(job, nullptr);
    child<QComboBox>(job, "c")->setCurrentIndex(0);
    click(job, "Command1");
    auto* create = session->find<FrmCreateSoftware>(WindowId::FrmCreateSoftware);
    ASSERT_NE(create, nullptr);
    choose(create, "cbocategory", "Office/Work");
    choose(create, "cbotype", "Professional Database Programs");
    child<QComboBox>(create, "cbocomplexity")->setCurrentIndex(0);
    child<QLineEdit>(create, "txtname")->setText("Ledgerly");
    boxes.answer(true);  // the making time
    click(create, "Command1");
    ASSERT_FALSE(state.projDoneDay[0].empty());
    EXPECT_EQ(state.projName[0], "Ledgerly");
    const double doneDay = state.projDoneDay[0].num();

    // Wait for it, then list it as shareware.
    clock->start();
    ASSERT_TRUE(runDaysUntil(clock, [&] { return state.currentDay >= doneDay; }));
    clock->stop();
    child<QAction>(main, "mnuDistribute")->trigger();
    auto* distribute = session->find<FrmDistribute>(WindowId::FrmDistribute);
    ASSERT_NE(distribute, nullptr);
    choose(distribute, "cbosoftware", "Ledgerly");
    child<QComboBox>(distribute, "cbodistribution")->setCurrentIndex(2);
    emit child<QComboBox>(distribute, "cbodistribution")->activated(2);
    child<QComboBox>(distribute, "cbostore")->setCurrentIndex(0);
    child<QLineEdit>(distribute, "txtprice")->setText("15");
    click(distribute, "Command1");
    EXPECT_EQ(state.swName[0], "Ledgerly");
    EXPECT_TRUE(state.projDoneDay[0].empty());

    // A few days of sales.
    const double cashAtListing = state.cash.value();
    const double listedOn = state.currentDay;
    clock->start();
    ASSERT_TRUE(runDaysUntil(clock, [&] { return state.currentDay >= listedOn + 3; }));
    clock->stop();
    EXPECT_GT(state.cash.value(), cashAtListing);
    EXPECT_NE(state.statementText.text().find(" Shareware Profit: "), std::string::npos);

    // Set the end day close by and let it come.
    const int endDay = static_cast<int>(state.currentDay) + 2;
    boxes.type(std::to_string(endDay));
    child<QAction>(main, "mnuEndGameAt")->trigger();
    EXPECT_EQ(boxes.shown.back().text, "The game will end at day " + std::to_string(endDay));
    clock->start();
    ASSERT_TRUE(
        runDaysUntil(clock, [&] { return session->find<FrmWinLoss>(WindowId::FrmWinLoss) != nullptr; }));
    clock->stop();

    auto* verdict = session->find<FrmWinLoss>(WindowId::FrmWinLoss);
    EXPECT_GE(state.currentDay, endDay);  // the clock goes on behind the verdict
    EXPECT_TRUE(verdict->isVisible());
    EXPECT_FALSE(main->isEnabled());
    auto* stats = child<QListWidget>(verdict, "List1");
    ASSERT_EQ(stats->count(), 4);
    EXPECT_EQ(stats->item(0)->text(), "Company Statistics:");
    EXPECT_TRUE(stats->item(1)->text().startsWith("Tarnwick - $"));

    click(verdict, "Command1");
    EXPECT_TRUE(ended);
}
