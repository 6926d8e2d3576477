#pragma once

// The game states the day-clock benchmarks run: a typical busy day and the
// worst day the clock can meet.

#include <cmath>
#include <cstdint>
#include <string>

#include "state/game_state.h"
#include "state/random.h"

namespace quarnel::bench {

// A cheap, deterministic generator so the benchmarks measure the day, not the draws.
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
inline GameState busyGame(bool youngListings) {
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

// The heaviest day: every listing young and cheap (each draws and writes a
// line, twice with the sales boost on), every product with a demo, every kind
// of staff, a public company, and the month settles today. Call
// makeSettlementDay before each day to keep it so.
inline GameState worstDay() {
    GameState s = busyGame(true);
    for (int i = 0; i < kSharewareSlots; ++i) {
        s.swRating[i] = 20;  // 5 x 20 is above every price: all cheap
        s.projDemo[i] = 1;
    }
    s.salesMood = "almost";
    s.programmers = s.artists = s.soundMakers = s.marketers = 40;
    s.accountants = s.receptionists = s.testers = 10;
    s.hasVP = s.hasAdvisor = true;
    s.totalSalaries = 250000;
    s.marketingBudget = 50000;
    s.monthlyCosts = 12000;
    s.siteAdRevenue = 800;
    s.stockSymbol = "QRNL";
    s.stockPrice = 25;
    s.sharesTraded = 300;
    return s;
}

// The month settles today, and the products' demand is back where it began
// (each settlement and each demo raise it, and the amounts written with it
// would otherwise grow from one day of the benchmark to the next).
inline void makeSettlementDay(GameState& s) {
    s.nextMonthDay = s.currentDay + 1;
    s.projDemand.fill(100);
}

// The month goes on today, and the products' demand stays where it began.
inline void makeOrdinaryDay(GameState& s) {
    s.nextMonthDay = s.currentDay + 2;
    s.projDemand.fill(100);
}

// The log grows by kilobytes a day; a run keeps its memory flat, and within
// the log's first piece, which emptying keeps: no day pays for growing it.
inline void keepLogSmall(GameState& s) {
    if (s.statementText.size() > StatementLog::kPieceSize / 2) s.statementText.clear();
}

// Company History's day: a company that wanders up and down while both
// competitors grow, public from its second year.
inline DayRecord wanderingDay(double day, Random& random) {
    DayRecord d;
    d.day = day;
    d.cash = 100000 + 40000 * std::sin(day / 90) + 5000 * random.next();
    d.softtDisc = 110000 + 30 * day;
    d.freiner = 105000 + 25 * day + 2000 * random.next();
    if (day > 365) d.sharePrice = 20 + 10 * std::sin(day / 200) + random.next();
    return d;
}

}  // namespace quarnel::bench
