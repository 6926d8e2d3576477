#include <benchmark/benchmark.h>

#include "core/clock.h"

using namespace quarnel;

namespace {

// A cheap, deterministic generator so the benchmark measures the day, not the draws.
class FastRandom : public Random {
public:
    double next() override {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    std::uint64_t state_ = 42;
};

// Every shareware slot listed, every project slot named, both plans full.
// Listings older than a month earn their price; young ones draw and write a line.
GameState busyGame(bool youngListings) {
    GameState s;
    s.currentDay = 100;
    s.nextMonthDay = 120;
    s.cash.set(100000);
    for (int i = 0; i < kSharewareSlots; ++i) {
        s.swName[i] = "Listing " + std::to_string(i);
        s.swPrice[i] = 10 + i % 40;
        s.swRating[i] = 5;
        s.swStartDay[i] = youngListings ? 1'000'000'000 : 0;
        s.projName[i] = "Product " + std::to_string(i);
        s.projDemand[i] = 100;
    }
    for (int i = 1; i < kPlanSlots; ++i) {
        s.softtDiscReleases[i] = 1e9;
        s.freinerReleases[i] = 1e9;
    }
    s.endDay = -1;
    return s;
}

void runTicks(benchmark::State& bench, bool youngListings) {
    GameState s = busyGame(youngListings);
    FastRandom random;
    for (auto _ : bench) {
        tick(s, random);
        benchmark::DoNotOptimize(s.cash.value());
        // The log grows by a few kilobytes a day; keep the run's memory flat.
        if (s.statementText.size() > (1u << 20)) s.statementText.clear();
    }
}
void BM_Tick(benchmark::State& bench) {
    runTicks(bench, false);
}
void BM_TickYoungListings(benchmark::State& bench) {
    runTicks(bench, true);
}
BENCHMARK(BM_Tick);
BENCHMARK(BM_TickYoungListings);

}  // namespace
