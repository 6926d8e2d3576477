#include "core/clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "core/history.h"
#include "staff/learning.h"
#include "state/numbers.h"

namespace quarnel {

namespace {

constexpr double kMinimumRent = 500;

void payRent(GameState& s) {
    const double cash = s.cash.value();
    if (0.05 * cash > kMinimumRent) {
        const double rent = 0.05 * cash;
        s.cash.set(cash - rent);
        appendStatement(s, " Taxes: ($" + plainNumber(rent) + ")");
    } else {
        s.cash.set(cash - kMinimumRent);
        appendStatement(s, " Taxes: ($500)");
    }
}

// The part of a listing's income that comes from the product's demand.
double demandShare(double demand) {
    return wholeDivide(roundHalfEven(demand), 10);
}

// One income line, " Shareware Profit: " and the amount, written into the log
// in one piece: the busiest line of the day makes no text of its own on the way.
void appendProfit(GameState& s, double amount) {
    static constexpr std::string_view kLabel = " Shareware Profit: ";
    // Whole amounts below 1e15 are written in plain digits, as plainNumber writes them.
    if (amount != std::trunc(amount) || std::fabs(amount) >= 1e15) {
        appendStatement(s, std::string(kLabel) + plainNumber(amount));
        return;
    }
    char line[kLabel.size() + 24];
    char* end = std::copy(kLabel.begin(), kLabel.end(), line);
    end = std::to_chars(end, line + sizeof line - 2, static_cast<long long>(amount)).ptr;
    *end++ = '\r';
    *end++ = '\n';
    s.statementText.append(line, end);
}

// Shareware income turns the cash into whole dollars before adding.
void addToWholeCash(GameState& s, double amount) {
    s.cash.set(roundHalfEven(s.cash.value()) + amount);
}

struct Competitor {
    ReleasePlan& plan;
    Maybe& sharePrice;
    double& value;
    double gapRange;
    double valueBase;
    bool stopsAtFirstEmpty;
};

void fillPlan(Competitor& c, double difficulty, Random& random) {
    for (int i = 1; i < kPlanSlots; ++i) {
        if (!c.plan[i].empty()) continue;
        double day = c.plan[i - 1].num() + intFloor(random.next() * c.gapRange + 10 * difficulty);
        if (day < 0) day = 50;
        c.plan[i] = day;
        return;
    }
}

void walkSharePrice(Competitor& c, Random& random) {
    const double u = random.next();
    const double v = random.next();
    const double step = single(2 * v);
    if (single(2 * u) > 1)
        c.sharePrice -= step;
    else
        c.sharePrice += step;
}

void resetIfBroke(Competitor& c) {
    if (c.sharePrice.num() >= 0) return;
    c.sharePrice = 5;
    for (int i = 1; i < kPlanSlots; ++i) c.plan[i].clear();
}

void releaseProducts(Competitor& c, double currentDay, double difficulty, Random& random) {
    for (int i = 1; i < kPlanSlots; ++i) {
        if (c.plan[i].empty()) {
            if (c.stopsAtFirstEmpty) return;
            continue;
        }
        if (c.plan[i].num() != currentDay) continue;
        const double r = single(random.next());
        const double s = random.next();
        c.value += intFloor((s * c.valueBase + 500 * difficulty) * (50 * r));
        c.plan[i].clear();
    }
}

void moveCompetitor(Competitor c, const GameState& s, Random& random) {
    const double d = s.options.difficulty;
    fillPlan(c, d, random);
    walkSharePrice(c, random);
    resetIfBroke(c);
    releaseProducts(c, s.currentDay, d, random);
}

}  // namespace

void settleMonth(GameState& s) {
    s.cash.add(-s.totalSalaries.num() / 30);
    s.cash.add(-s.marketingBudget.num() / 30);

    for (int i = 0; i < kProjectSlots; ++i) {
        if (s.projName[i].empty()) continue;
        s.projDemand[i] += s.marketers * 200 * (s.marketingBudget.num() / 10000);
        s.projDemand[i] += s.receptionists * 50;
    }

    s.cash.add(-s.monthlyCosts.num());
    appendStatement(s, " Monthly Cost: ($" + s.monthlyCosts.text() + ")");
    s.cash.add(s.siteAdRevenue.num());
    appendStatement(s, " Site Revenue: $" + s.siteAdRevenue.text());
    payRent(s);

    s.nextMonthDay = s.currentDay + 30;
}

void payShareware(GameState& s, Random& random) {
    for (int i = 0; i < kSharewareSlots; ++i) {
        if (s.swName[i].empty()) continue;
        const double price = s.swPrice[i];
        // A listing reads the project slot of its own number, not the product it
        // was made from: the two families share their numbers, and the game has
        // always paid the demo bonus and the demand share this way.
        if (s.projDemo[i].num() == 1) s.projDemand[i] += 100;

        const bool young = s.swStartDay[i] + 30.0 > s.currentDay;
        const bool cheap = price < 5 * s.swRating[i].num();
        if (!(young && cheap)) {
            addToWholeCash(s, price);
            continue;
        }
        if (s.salesMood == "almost") {
            const double a = intFloor(random.next() * 30 * price) + demandShare(s.projDemand[i]);
            addToWholeCash(s, a);
            appendProfit(s, a);
        }
        const double c = intFloor(random.next() * 100) * price + demandShare(s.projDemand[i]);
        addToWholeCash(s, c);
        appendProfit(s, c);
    }
}

void moveCompetitors(GameState& s, Random& random) {
    moveCompetitor({s.softtDiscReleases, s.softtDiscStockPrice, s.softtDiscValue, 150, 4000, false}, s,
                   random);
    moveCompetitor({s.freinerReleases, s.freinerStockPrice, s.freinerValue, 170, 3750, true}, s, random);
}

void moveCompanyShares(GameState& s, Random& random) {
    const double x = intFloor(random.next() * 10000);
    const double step = single(2 * random.next());
    if (x < 5000)
        s.stockPrice += step;
    else
        s.stockPrice -= step;

    // The cash holds the value of today's traded shares instead of yesterday's.
    const double price = s.stockPrice.num();
    const double yesterday = price * s.sharesTraded.num();
    s.sharesTraded = intFloor(random.next() * 1000);
    const double today = price * s.sharesTraded.num();
    s.stockPriceShown = s.stockPrice;
    s.cash.set((s.cash.value() - yesterday) + today);
}

TickOutcome tick(GameState& s, Random& random) {
    TickOutcome outcome;
    const auto endOfGame = [&] {
        outcome.showEndOfGame = true;
        if (!outcome.verdict) outcome.verdict = decideVerdict(s);
    };
    if (s.cash.value() < 0) endOfGame();

    s.currentDay += 1;
    if (s.currentDay == s.nextMonthDay) {
        settleMonth(s);
        outcome.monthSettled = true;
    }
    payShareware(s, random);
    s.siteVisitors = intFloor(random.next() * 500) + intFloor(random.next() * 200);
    moveCompetitors(s, random);

    if (s.currentDay == s.endDay) {
        endOfGame();
        outcome.disableMainWindow = true;
    }
    if (!s.stockSymbol.empty()) moveCompanyShares(s, random);
    recordDay(s);
    if (auto courseOver = finishCourse(s)) outcome.messages.push_back(std::move(*courseOver));
    return outcome;
}

}  // namespace quarnel
