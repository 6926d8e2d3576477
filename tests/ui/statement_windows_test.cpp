#include "core/statement_windows.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "core/budget_windows.h"
#include "core/statement.h"
#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

TEST(FrmStatement, ControlsAndTheBooksAsTheyStoodAtOpening) {
    test::TestSession t;
    t.state().cash.set(234555.95);
    appendStatement(t.state(), " Software Purchase: ($99)");
    appendStatement(t.state(), " Taxes: ($12345.05)");
    auto* w = t->show<FrmStatement>(WindowId::FrmStatement);

    EXPECT_EQ(w->objectName(), "FrmStatement");
    EXPECT_EQ(w->windowTitle(), "Statement");
    EXPECT_EQ(w->findChild<QLabel*>("Label1"), w->Label1);
    EXPECT_EQ(w->Label1->text(), "Statement");
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("Text1"), w->Text1);
    EXPECT_EQ(w->findChild<QPushButton*>("Command1"), w->Command1);
    EXPECT_EQ(w->Command1->text(), "Finished");
    EXPECT_TRUE(w->Text1->isReadOnly());
    EXPECT_EQ(w->Text1->toPlainText(),
              " Software Purchase: ($99)\n Taxes: ($12345.05)\n\n Total Company Value: 234555.95");

    // Entries written while it is open show at the next opening.
    appendStatement(t.state(), " Shareware Profit: 40");
    EXPECT_FALSE(w->Text1->toPlainText().contains("Shareware"));
}

TEST(FrmStatement, ANewGameShowsAnEmptyLineThenTheValue) {
    test::TestSession t;
    t.state().cash.set(250000);
    auto* w = t->show<FrmStatement>(WindowId::FrmStatement);
    EXPECT_EQ(w->Text1->toPlainText(), "\n Total Company Value: 250000");
}

TEST(FrmStatement, TheClockStopsWhileItIsOpenHoweverItCloses) {
    const struct {
        const char* how;
        void (*close)(FrmStatement*);
    } ways[] = {
        {"Finished", [](FrmStatement* w) { w->Command1->click(); }},
        {"close box", [](FrmStatement* w) { w->close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        test::TestSession t;
        t->clock().start();
        auto* w = t->show<FrmStatement>(WindowId::FrmStatement);
        QPointer<QWidget> window = w;
        EXPECT_FALSE(t->clock().running());

        way.close(w);
        EXPECT_TRUE(t->clock().running());
        EXPECT_TRUE(closedAndGone(window));
    }
}

// The statement only gives back what it took: a clock that was not running
// when it opened stays stopped.
TEST(FrmStatement, AStoppedClockStaysStopped) {
    test::TestSession t;
    t->clock().stop();
    auto* w = t->show<FrmStatement>(WindowId::FrmStatement);
    QPointer<QWidget> window = w;
    w->Command1->click();
    EXPECT_FALSE(t->clock().running());
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmBudget, ControlsCarryTheirNames) {
    test::TestSession t;
    auto* w = t->show<FrmBudget>(WindowId::FrmBudget);
    EXPECT_EQ(w->objectName(), "FrmBudget");
    EXPECT_EQ(w->windowTitle(), "Figure Out Budget");
    EXPECT_EQ(w->findChild<QPushButton*>("Command1"), w->Command1);
    EXPECT_EQ(w->findChild<QPushButton*>("Command2"), w->Command2);
    EXPECT_EQ(w->Command1->text(), "Cancel");
    EXPECT_EQ(w->Command2->text(), "Go ahead! Figue Out The Budget!");
    EXPECT_LT(w->Command1->x(), w->Command2->x());
}

TEST(FrmBudget, EachPressDelaysAndTheWindowStaysOpen) {
    test::TestSession t;
    t.state().currentDay = 10;
    t.state().projName[0] = "Due On Seventy";
    t.state().projDoneDay[0] = 70;
    auto* w = t->show<FrmBudget>(WindowId::FrmBudget);
    QPointer<QWidget> window = w;

    w->Command2->click();
    w->Command2->click();
    EXPECT_EQ(t.state().projDoneDay[0].num(), 120);
    EXPECT_EQ(t.state().budgetUntilDay, 35);
    EXPECT_TRUE(t.dialogs->shown.empty());
    EXPECT_FALSE(closedAndGone(window));

    w->Command1->click();
    EXPECT_TRUE(closedAndGone(window));
    EXPECT_EQ(t.state().projDoneDay[0].num(), 120);
}

// A long game's log (some 600,000 lines by day 3,000, 1,280,000 here) is
// turned into the box's text in about the time it takes to read it into a
// QString at all: replacing its line breaks moved the rest of the text once
// for every 1,024 of them, seconds and a hundred times as long.
TEST(FrmStatement, TheTextOfALongLogTakesAboutAsLongAsReadingIt) {
    GameState s;
    for (int i = 0; i < 1'280'000; ++i)
        appendStatement(s, " Shareware Profit: " + std::to_string(1000 + i % 9000));
    s.cash.set(1234.5);
    const auto fastest = [](auto make) {
        qint64 best = -1;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QString text = make();
            const qint64 ns = timer.nsecsElapsed();
            EXPECT_GT(text.size(), 30'000'000);
            if (best < 0 || ns < best) best = ns;
        }
        return best;
    };
#ifdef NDEBUG
    const qint64 reading = fastest([&] { return QString::fromStdString(s.statementText.text()); });
    const qint64 shown = fastest([&] { return statementBoxText(s); });
    EXPECT_LT(shown, 8 * reading) << "reading " << reading / 1000 << " µs, the box's text " << shown / 1000
                                  << " µs";
#else
    // Unoptimized (the sanitizer build) the game's own code runs many times
    // slower than Qt's, so the times say nothing; the text is still checked.
    (void)fastest;
#endif
    const QString text = statementBoxText(s);
    EXPECT_TRUE(text.endsWith("\n\n Total Company Value: 1234.5"));
    EXPECT_FALSE(text.contains('\r'));
}

TEST(FrmStatement, EveryLineBreakOfTheLogIsOneInTheBox) {
    const struct {
        const char* log;
        const char* shown;
    } cases[] = {
        {"", "\n Total Company Value: 5"},
        {" a\r\n b\r\n", " a\n b\n\n Total Company Value: 5"},
        {" a\r b\r\n", " a\r b\n\n Total Company Value: 5"},  // a lone CR stays
        {" a\r", " a\r\n Total Company Value: 5"},
        {"\r\n\r\n", "\n\n\n Total Company Value: 5"},
    };
    for (const auto& c : cases) {
        GameState s;
        s.statementText = c.log;
        s.cash.set(5);
        EXPECT_EQ(statementBoxText(s).toStdString(), c.shown) << c.log;
        // As the box was always given it.
        EXPECT_EQ(statementBoxText(s), QString::fromStdString(statementWithTotal(s)).replace("\r\n", "\n"));
    }
}

// The log is kept in pieces of a quarter megabyte: a CR LF, or a lone CR,
// that falls across the seam between two pieces is shown as anywhere else.
TEST(FrmStatement, ALineBreakAcrossTheLogsPiecesIsOneInTheBox) {
    const std::size_t piece = StatementLog::kPieceSize;
    for (const std::size_t before : {piece - 3, piece - 2, piece - 1, piece}) {
        for (const char* after : {"\r\n b\r\n", "\r b\r\n", "\r"}) {
            GameState s;
            s.statementText = std::string(before, 'a') + after;
            s.cash.set(5);
            const std::string expected =
                (QString::fromStdString(statementWithTotal(s)).replace("\r\n", "\n")).toStdString();
            EXPECT_EQ(statementShown(s), expected)
                << before << " then " << QByteArray(after).toPercentEncoding().toStdString();
        }
    }
}
