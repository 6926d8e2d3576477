#include <benchmark/benchmark.h>

#include "bench/busy_game.h"
#include "core/clock.h"

using namespace quarnel;
using namespace quarnel::bench;

namespace {

void runTicks(benchmark::State& bench, GameState s, bool settleEveryDay) {
    FastRandom random;
    for (auto _ : bench) {
        if (settleEveryDay) makeSettlementDay(s);
        tick(s, random);
        benchmark::DoNotOptimize(s.cash.value());
        keepLogSmall(s);
    }
}

// The typical busy day: listings past their first month.
void BM_Tick(benchmark::State& bench) {
    runTicks(bench, busyGame(false), false);
}
void BM_TickYoungListings(benchmark::State& bench) {
    runTicks(bench, busyGame(true), false);
}
// The worst day the clock can meet.
void BM_TickWorstCase(benchmark::State& bench) {
    runTicks(bench, worstDay(), true);
}
BENCHMARK(BM_Tick);
BENCHMARK(BM_TickYoungListings);
BENCHMARK(BM_TickWorstCase);

}  // namespace
