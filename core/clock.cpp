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

double payRent(GameState& s) {
    const double cash = s.cash.value();
    if (0.05 * cash > kMinimumRent) {
        const double rent = 0.05 * cash;
        s.cash.set(cash - rent);
        appendStatement(s, {" Taxes: ($", plainNumber(rent), ")"});
        return rent;
    }
    s.cash.set(cash - kMinimumRent);
    appendStatement(s, " Taxes: ($500)");
    return kMinimumRent;
}

// The part of a listing's income that comes from the product's demand.
double demandShare(double demand) {
    return wholeDivide(roundHalfEven(demand), 10);
}

// The cash while the day's shareware income comes in. Shareware income turns
// the cash into whole dollars before adding; a sum that is not a finite
// number leaves the cash as it was.
class WholeCashTally {
public:
    explicit WholeCashTally(double cash) : cash_(cash) {}

    void add(double amount) {
        // Every amount is whole, so once one is added the cash stays whole.
        const double sum = (paid_ ? cash_ : roundHalfEven(cash_)) + amount;
        if (!std::isfinite(sum)) [[unlikely]]
            return;
        cash_ = sum;
        paid_ = true;
    }

    void writeTo(Cash& cash) const {
        if (paid_) cash.set(cash_);
    }

private:
    double cash_;
    bool paid_ = false;
};

// The day's " Shareware Profit: " lines, gathered and written into the log
// in a few large pieces; flush() writes what is left.
class ProfitLines {
public:
    explicit ProfitLines(GameState& s) : s_(s) {}
    ProfitLines(const ProfitLines&) = delete;
    ProfitLines& operator=(const ProfitLines&) = delete;

    void write(double amount) {
        // Whole amounts below 1e15 are written in plain digits, as plainNumber writes them.
        if (amount != std::trunc(amount) || std::fabs(amount) >= 1e15) {
            flush();
            appendStatement(s_, {kLabel, plainNumber(amount)});
            return;
        }
        if (sizeof lines_ - used_ < kLongestWhole) flush();
        char* line = lines_ + used_;
        char* end = std::copy(kLabel.begin(), kLabel.end(), line);
        end = std::to_chars(end, line + kLongestWhole - 2, static_cast<long long>(amount)).ptr;
        *end++ = '\r';
        *end++ = '\n';
        used_ += static_cast<std::size_t>(end - line);
    }

    void flush() {
        s_.statementText.append(std::string_view(lines_, used_));
        used_ = 0;
    }

private:
    static constexpr std::string_view kLabel = " Shareware Profit: ";
    // The label, a long long, CR LF.
    static constexpr std::size_t kLongestWhole = kLabel.size() + 20 + 2;

    GameState& s_;
    char lines_[4096];
    std::size_t used_ = 0;
};

struct Competitor {
    const char* name;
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

void releaseProducts(Competitor& c, double currentDay, double difficulty, Random& random,
                     std::vector<std::string>* notices) {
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
        if (notices) notices->push_back(std::string(c.name) + " has released a new product.");
    }
}

void moveCompetitor(Competitor c, const GameState& s, Random& random, std::vector<std::string>* notices) {
    const double d = s.options.difficulty;
    fillPlan(c, d, random);
    walkSharePrice(c, random);
    resetIfBroke(c);
    releaseProducts(c, s.currentDay, d, random, notices);
}

void moveCompetitors(GameState& s, Random& random, std::vector<std::string>* notices) {
    moveCompetitor(
        {"SofttDisc", s.softtDiscReleases, s.softtDiscStockPrice, s.softtDiscValue, 150, 4000, false}, s,
        random, notices);
    moveCompetitor({"Zudodez Erer", s.freinerReleases, s.freinerStockPrice, s.freinerValue, 170, 3750, true},
                   s, random, notices);
}

// What a day's end tells the player besides its boxes, in the order it happened.
void noteTheDay(const GameState& s, double cashAtDawn, std::vector<std::string>& notices) {
    for (int i = 0; i < kProjectSlots; ++i)
        if (!s.projName[i].empty() && !s.projDoneDay[i].empty() && s.projDoneDay[i].num() == s.currentDay)
            notices.push_back(s.projName[i] + " is finished.");
    for (int i = 0; i < kSharewareSlots; ++i)
        if (!s.swName[i].empty() && s.swStartDay[i] + 30.0 == s.currentDay)
            notices.push_back(s.swName[i] +
                              " has had its first month on sale: it now earns its price each day.");
    if (cashAtDawn >= 0 && s.cash.value() < 0)
        notices.push_back("Your cash is below zero: the game ends if a day begins in debt.");
    if (s.currentDay + 30 == s.endDay)
        notices.push_back("The game ends in 30 days, on day " + plainNumber(s.endDay) + ".");
}

}  // namespace

MonthSettlement settleMonth(GameState& s) {
    MonthSettlement paid;
    paid.salaries = s.totalSalaries.num() / 30;
    paid.marketing = s.marketingBudget.num() / 30;
    paid.monthlyCosts = s.monthlyCosts.num();
    paid.siteRevenue = s.siteAdRevenue.num();
    s.cash.add(-s.totalSalaries.num() / 30);
    s.cash.add(-s.marketingBudget.num() / 30);

    // In double, as all money is: head counts times 200 pass an int's range.
    const double fromMarketing = static_cast<double>(s.marketers) * 200 * (s.marketingBudget.num() / 10000);
    const double fromReception = static_cast<double>(s.receptionists) * 50;
    for (int i = 0; i < kProjectSlots; ++i) {
        if (s.projName[i].empty()) continue;
        s.projDemand[i] += fromMarketing;
        s.projDemand[i] += fromReception;
    }

    s.cash.add(-s.monthlyCosts.num());
    appendStatement(s, {" Monthly Cost: ($", s.monthlyCosts.text(), ")"});
    s.cash.add(s.siteAdRevenue.num());
    appendStatement(s, {" Site Revenue: $", s.siteAdRevenue.text()});
    paid.rent = payRent(s);

    s.nextMonthDay = s.currentDay + 30;
    return paid;
}

std::string settlementNotice(const MonthSettlement& paid) {
    std::string text;
    text.reserve(200);  // room for the notice in one go, for every ordinary amount
    const auto add = [&text](std::string_view label, double amount) {
        text += label;
        text += moneyText(amount);
    };
    add("The month is settled: rent ", paid.rent);
    add(", salaries ", paid.salaries);
    if (paid.marketing != 0) add(", marketing ", paid.marketing);
    if (paid.monthlyCosts != 0) add(", monthly costs ", paid.monthlyCosts);
    if (paid.siteRevenue != 0) add("; site revenue ", paid.siteRevenue);
    text += '.';
    return text;
}

// The day's busiest loop is built twice: for any x86-64, and for processors
// with SSE4.1, whose single instructions for floor, trunc and rounding the
// loop uses hundreds of times a day. The program picks one as it loads; the
// sanitizer builds, whose runtime starts later than that, keep the one.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("default", "sse4.1")))
#endif
void payShareware(GameState& s, Random& random) {
    WholeCashTally cash(s.cash.value());
    ProfitLines lines(s);
    const auto addWithLine = [&](double amount) {
        cash.add(amount);
        lines.write(amount);
    };
    const bool boosted = s.salesMood == "almost";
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
            cash.add(price);
            continue;
        }
        const double share = demandShare(s.projDemand[i]);
        if (boosted) addWithLine(intFloor(random.next() * 30 * price) + share);
        addWithLine(intFloor(random.next() * 100) * price + share);
    }
    cash.writeTo(s.cash);
    lines.flush();
}

void moveCompetitors(GameState& s, Random& random) {
    moveCompetitors(s, random, nullptr);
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
    const double cashAtDawn = s.cash.value();

    s.currentDay += 1;
    if (s.currentDay == s.nextMonthDay) {
        outcome.notices.push_back(settlementNotice(settleMonth(s)));
        outcome.monthSettled = true;
    }
    payShareware(s, random);
    s.siteVisitors = intFloor(random.next() * 500) + intFloor(random.next() * 200);
    moveCompetitors(s, random, &outcome.notices);

    if (s.currentDay == s.endDay) {
        endOfGame();
        outcome.disableMainWindow = true;
    }
    if (!s.stockSymbol.empty()) moveCompanyShares(s, random);
    recordDay(s);
    if (auto courseOver = finishCourse(s)) {
        outcome.notices.push_back("Your course is over.");
        outcome.messages.push_back(std::move(*courseOver));
    }
    noteTheDay(s, cashAtDawn, outcome.notices);
    return outcome;
}

}  // namespace quarnel
