// The whole start of a game, as the program does it: both set-up windows,
// then days passing on the main window's clock.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "app/start_game.h"
#include "core/main_windows.h"
#include "core/startup_windows.h"
#include "platform/currency_field.h"
#include "support/scripted.h"

using namespace quarnel;

TEST(GameStart, RegisterSetOptionsAndLetTheMonthPass) {
    auto dialogs = std::make_unique<test::ScriptedDialogs>();
    test::ScriptedDialogs* boxes = dialogs.get();
    std::unique_ptr<Session> session(
        startGame(std::move(dialogs), std::make_unique<test::ScriptedRandom>(), QUARNEL_ASSETS_DIR));
    bool ended = false;
    session->endProgramHook = [&] { ended = true; };

    auto* registration = session->find<FrmStartUp>(WindowId::FrmStartUp, FindHidden::Yes);
    auto* main = session->find<FrmMainGame>(WindowId::FrmMainGame, FindHidden::Yes);
    ASSERT_TRUE(registration && main);
    // The second set-up window is built when its turn comes.
    EXPECT_EQ(session->find(WindowId::FrmStartUp2, FindHidden::Yes), nullptr);
    EXPECT_TRUE(registration->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->isEnabled());

    registration->findChild<QLineEdit*>("txtname")->setText("Ada");
    registration->findChild<QLineEdit*>("txtcompanyname")->setText("Zeta Soft");
    registration->findChild<CurrencyField*>("MaskEdBox1")->setHeldText("$120,000.00");
    registration->chooseLogo(session->assetPath("icon.png"));
    registration->findChild<QPushButton*>("Command2")->click();
    auto* options = session->find<FrmStartUp2>(WindowId::FrmStartUp2, FindHidden::Yes);
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isVisible());

    options->findChild<QComboBox*>("cbodiff")->setCurrentIndex(0);
    options->findChild<QScrollBar*>("HScroll2")->setValue(2);
    options->findChild<QScrollBar*>("HScroll1")->setValue(5);
    options->findChild<QPushButton*>("Command1")->click();

    GameState& state = session->state();
    EXPECT_FALSE(registration->isVisible());
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(main->findChild<QLabel*>("lblcompanyname")->text(), "Zeta Soft®");
    EXPECT_FALSE(main->findChild<QLabel*>("Image19")->pixmap().isNull());
    EXPECT_EQ(state.options.companyName, "Zeta Soft");
    EXPECT_EQ(state.options.difficulty, 0);
    EXPECT_EQ(state.options.creationSkill, 5);
    EXPECT_EQ(state.options.marketingSkill, 2);
    EXPECT_EQ(state.softtDiscValue, 130000);

    // Let the clock run fast until the first month is settled.
    auto* clock = main->findChild<QTimer*>("Timer1");
    ASSERT_TRUE(clock->isActive());
    clock->setInterval(1);
    QElapsedTimer waited;
    waited.start();
    while (state.currentDay < 30 && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    clock->stop();
    ASSERT_GE(state.currentDay, 30);

    auto* day = main->findChild<QLabel*>("Label35");
    EXPECT_EQ(day->text().toStdString(), "Day " + std::to_string(static_cast<int>(state.currentDay)));
    EXPECT_EQ(state.statementText, " Monthly Cost: ($)\r\n Site Revenue: $\r\n Taxes: ($6000)\r\n");
    EXPECT_EQ(state.nextMonthDay, 60);
    EXPECT_EQ(main->findChild<CurrencyField*>("lblcash")->text(), "$114,000.00");
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_FALSE(ended);
}
