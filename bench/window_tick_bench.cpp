// The day as the player runs it: FrmMainGame's day handler on the real main
// window, with its cash field and labels, on Qt's offscreen platform, saving
// into a folder of its own. Reports the time per day and the heap allocations
// per day on the window's thread (the autosave's writing is the worker's).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/window_factories.h"
#include "bench/allocation_count.h"
#include "bench/busy_game.h"
#include "bench/no_dialogs.h"
#include "core/main_windows.h"
#include "platform/session.h"

using namespace quarnel;
using namespace quarnel::bench;

namespace {

// Puts a game into the session and keeps the main window listening to the cash.
void load(Session& session, GameState game) {
    auto listener = std::move(session.state().cash.shown);
    session.state() = std::move(game);
    session.state().cash.shown = std::move(listener);
    session.state().cash.set(session.state().cash.value());
}

enum class Month { GoesOn, Settles };

void runWindowTicks(benchmark::State& bench, GameState game, Month month) {
    Session session(std::make_unique<NoDialogs>(), std::make_unique<FastRandom>(), QString());
    const QTemporaryDir saves;
    session.setSaveFolder(saves.path());
    session.setWindowFactories(windowFactories());
    auto* main = new FrmMainGame(session);
    session.adopt(main);
    main->show();
    QApplication::processEvents();
    load(session, std::move(game));

    std::uint64_t allocations = 0;
    for (auto _ : bench) {
        GameState& s = session.state();
        if (month == Month::Settles)
            makeSettlementDay(s);
        else
            makeOrdinaryDay(s);
        const std::uint64_t before = allocationCount();
        main->dayTick();
        allocations += allocationCount() - before;
        keepLogSmall(s);
    }
    if (allocationsCounted())
        bench.counters["allocs/day"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    main->SimpleMM2().stop();
    session.savedGames().waitForAutosave();
}

// 201 listings in their first month, as a busy shareware company has them.
void BM_WindowTickYoungListings(benchmark::State& bench) {
    runWindowTicks(bench, busyGame(true), Month::GoesOn);
}
// The worst day the clock can meet, through the window, on a day the month
// goes on.
void BM_WindowTickWorstCase(benchmark::State& bench) {
    runWindowTicks(bench, worstDay(), Month::GoesOn);
}
// The same on the day the month settles, with the autosave it asks for.
void BM_WindowTickSettlementDay(benchmark::State& bench) {
    runWindowTicks(bench, worstDay(), Month::Settles);
}
BENCHMARK(BM_WindowTickYoungListings);
BENCHMARK(BM_WindowTickWorstCase);
BENCHMARK(BM_WindowTickSettlementDay);

}  // namespace
