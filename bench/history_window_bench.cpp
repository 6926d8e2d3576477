// The Company History window of a long game, on Qt's offscreen platform:
// opening it, and one day passing while it is open, each with the paint that
// follows. The argument is the number of days already played.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <memory>

#include "app/window_factories.h"
#include "bench/busy_game.h"
#include "bench/no_dialogs.h"
#include "core/history_windows.h"
#include "platform/session.h"

using namespace quarnel;
using namespace quarnel::bench;

namespace {

struct HistoryGame {
    explicit HistoryGame(int days)
        : session(std::make_unique<NoDialogs>(), std::make_unique<FastRandom>(), QString()) {
        session.setWindowFactories(windowFactories());
        for (int day = 1; day <= days; ++day) addDay();
    }
    void addDay() {
        DayHistory& history = session.state().history;
        history.push_back(wanderingDay(static_cast<double>(history.size() + 1), random));
    }
    FrmHistory* open() {
        auto* window = session.show<FrmHistory>(WindowId::FrmHistory);
        QApplication::processEvents();
        return window;
    }

    Session session;
    FastRandom random;
};

void BM_OpenCompanyHistory(benchmark::State& bench) {
    HistoryGame game(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        QPointer<FrmHistory> window = game.open();
        bench.PauseTiming();
        delete window;
        bench.ResumeTiming();
    }
}

// The history grows by one day an iteration: a few hundred days at most over
// a run, small beside the days it starts with.
void BM_DayWithCompanyHistoryOpen(benchmark::State& bench) {
    HistoryGame game(static_cast<int>(bench.range(0)));
    QPointer<FrmHistory> window = game.open();
    for (auto _ : bench) {
        game.addDay();
        game.session.announceDay();
        QApplication::processEvents();
    }
    delete window;
}

BENCHMARK(BM_OpenCompanyHistory)->Arg(1095)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayWithCompanyHistoryOpen)->Arg(1095)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
