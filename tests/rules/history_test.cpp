// The history's lines thinned for drawing: a long game keeps a few points a
// bucket, yet every bucket's lowest and highest day, every spike, and the
// first and last day stay on the line; a short game keeps every day.
#include "core/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace quarnel;

namespace {

constexpr double kSpike = 1e6;

struct ThinCase {
    std::string name;
    int days;
    std::size_t buckets;
    HistoryLine line;
    std::set<int> spikesUp;
    std::set<int> spikesDown;
    int publicFrom = 1;  // the first day with a share price
};

// A steady slope, with a sharp one-day spike up or down on the case's days.
double valueOn(const ThinCase& c, int day) {
    const double slope = 50000 + 3.0 * day;
    if (c.spikesUp.contains(day)) return slope + kSpike;
    if (c.spikesDown.contains(day)) return slope - kSpike;
    return slope;
}

// Every field follows the case's values, a little apart, so whichever line is
// thinned shows the spikes.
DayHistory historyOf(const ThinCase& c) {
    DayHistory history;
    for (int day = 1; day <= c.days; ++day) {
        const double v = valueOn(c, day);
        DayRecord d{static_cast<double>(day), v, v + 1, v + 2, Maybe()};
        if (day >= c.publicFrom) d.sharePrice = v / 1000;
        history.push_back(d);
    }
    return history;
}

// The case's line as the test expects it, every day that has a value.
std::vector<LinePoint> wholeLine(const ThinCase& c) {
    const double offset = c.line == HistoryLine::SofttDisc ? 1 : c.line == HistoryLine::Freiner ? 2 : 0;
    const double scale = c.line == HistoryLine::SharePrice ? 1000 : 1;
    const int first = c.line == HistoryLine::SharePrice ? c.publicFrom : 1;
    std::vector<LinePoint> line;
    for (int day = first; day <= c.days; ++day)
        line.push_back({static_cast<double>(day), (valueOn(c, day) + offset) / scale});
    return line;
}

void PrintTo(const ThinCase& c, std::ostream* os) {
    *os << c.name;
}

std::string nameOf(const testing::TestParamInfo<ThinCase>& info) {
    return info.param.name;
}

class ThinnedLine : public testing::TestWithParam<ThinCase> {};

TEST_P(ThinnedLine, KeepsEachBucketsLowAndHighAndBothEnds) {
    const ThinCase& c = GetParam();
    const std::vector<LinePoint> whole = wholeLine(c);
    const std::vector<LinePoint> thin = thinLine(historyOf(c), c.line, c.buckets);
    ASSERT_GE(thin.size(), 2u);
    EXPECT_LE(thin.size(), 2 * c.buckets);
    EXPECT_EQ(thin.front(), whole.front());
    EXPECT_EQ(thin.back(), whole.back());

    // Only real days, each once, in day order.
    auto from = whole.begin();
    for (const LinePoint& p : thin) {
        from = std::find(from, whole.end(), p);
        ASSERT_NE(from, whole.end()) << "day " << p.day << " value " << p.value << " is not the line's";
        ++from;
    }

    // Every spike, up or down, is on the line.
    const auto onTheLine = [&](int day) {
        const LinePoint spike =
            whole[static_cast<std::size_t>(day) - static_cast<std::size_t>(whole.front().day)];
        return std::find(thin.begin(), thin.end(), spike) != thin.end();
    };
    for (const std::set<int>& spikes : {c.spikesUp, c.spikesDown})
        for (const int day : spikes) EXPECT_TRUE(onTheLine(day)) << "the spike of day " << day;

    // No day lies outside the points kept near it: within a bucket's width
    // the line passes at or below it and at or above it.
    const double width = static_cast<double>(whole.size()) / static_cast<double>(c.buckets - 2) + 1;
    for (const LinePoint& p : whole) {
        bool below = false, above = false;
        for (const LinePoint& k : thin) {
            if (std::abs(k.day - p.day) > width) continue;
            below = below || k.value <= p.value;
            above = above || k.value >= p.value;
        }
        ASSERT_TRUE(below && above) << "day " << p.day << " value " << p.value << " lost";
    }
}

TEST_P(ThinnedLine, AShortLineComesBackWhole) {
    ThinCase c = GetParam();
    c.days = std::min(c.days, static_cast<int>(c.buckets) + c.publicFrom - 1);
    EXPECT_EQ(thinLine(historyOf(c), c.line, c.buckets), wholeLine(c));
}

INSTANTIATE_TEST_SUITE_P(
    History, ThinnedLine,
    testing::Values(
        ThinCase{"CashSpikesInALongGame", 10000, 500, HistoryLine::Cash, {777, 4321, 9000}, {2500, 7777}},
        ThinCase{"CashSpikesBesideTheEnds", 10000, 200, HistoryLine::Cash, {2}, {9999}},
        ThinCase{"SpikesUpAndDownOnTheSameDays", 10000, 300, HistoryLine::Cash, {5000}, {5001}},
        ThinCase{
            "SofttDiscWithBucketsThatDoNotDivideTheDays", 10000, 333, HistoryLine::SofttDisc, {1234}, {8765}},
        ThinCase{"FreinerJustPastTheBuckets", 201, 200, HistoryLine::Freiner, {100}, {150}},
        ThinCase{"SharePriceOnlyOnceThePublic", 10000, 250, HistoryLine::SharePrice, {6000}, {9500}, 4001},
        ThinCase{"FewerDaysThanBuckets", 150, 200, HistoryLine::Cash, {20}, {75}}),
    nameOf);

}  // namespace
