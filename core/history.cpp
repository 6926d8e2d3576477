/*
 * Records one DayRecord per day and turns the history into points for a chart line. recordDay
 * stores the cash and both competitors' totals of the moment, and the share price only once the
 * company has a stock symbol. linePoints walks the history's runs in order and keeps every day
 * that has a value for the chosen line. thinLine keeps the first and last of those points. For the
 * days between, it keeps the lowest and highest point of each of buckets minus two equal runs.
 */
#include "core/history.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/end_of_game.h"

namespace quarnel {

void recordDay(GameState& state) {
    DayRecord record;
    record.day = state.currentDay;
    record.cash = state.cash.value();
    record.softtDisc = softtDiscTotal(state);
    record.freiner = freinerTotal(state);
    // Until the company has a stock symbol, sharePrice stays empty, and the SharePrice line skips
    // those days.
    if (!state.stockSymbol.empty()) record.sharePrice = state.stockPrice;
    state.history.push_back(record);
}

namespace {

std::optional<double> valueOf(const DayRecord& d, HistoryLine line) {
    switch (line) {
        case HistoryLine::Cash: return d.cash;
        case HistoryLine::SofttDisc: return d.softtDisc;
        case HistoryLine::Freiner: return d.freiner;
        case HistoryLine::SharePrice:
            if (d.sharePrice.empty()) return std::nullopt;
            return d.sharePrice.num();
    }
    // This return is reached only for a value outside the listed cases.
    return std::nullopt;
}

// The lowest and the highest point of a run of days, in day order, once each.
void keepLowAndHigh(std::span<const LinePoint> run, std::vector<LinePoint>& kept) {
    if (run.empty()) return;
    const auto byValue = [](const LinePoint& a, const LinePoint& b) { return a.value < b.value; };
    auto [low, high] = std::minmax_element(run.begin(), run.end(), byValue);
    // minmax_element picks the points by value. The swap puts the earlier one first, so the kept
    // points stay in day order.
    if (high < low) std::swap(low, high);
    kept.push_back(*low);
    // A run with one point, where low and high are the same element, adds that point once.
    if (high != low) kept.push_back(*high);
}

}  // namespace

std::vector<LinePoint> linePoints(const DayHistory& history, HistoryLine line) {
    std::vector<LinePoint> points;
    points.reserve(history.size());
    history.forEachRun([&](const DayRecord* days, std::size_t count) {
        for (const DayRecord& d : std::span(days, count))
            if (const std::optional<double> value = valueOf(d, line)) points.push_back({d.day, *value});
    });
    return points;
}

std::vector<LinePoint> thinLine(const DayHistory& history, HistoryLine line, std::size_t buckets) {
    std::vector<LinePoint> all = linePoints(history, line);
    // Short lines come back whole: with buckets 10, a line of 8 points loses nothing.
    if (all.size() <= std::max<std::size_t>(buckets, 2)) return all;
    // The first and the last day are a run each; the days between share the rest.
    const std::span<const LinePoint> between(all.begin() + 1, all.end() - 1);
    // With buckets of 2 or less there are no runs, so only the first and last points are kept.
    const std::size_t runs = buckets > 2 ? buckets - 2 : 0;
    std::vector<LinePoint> kept{all.front()};
    kept.reserve(2 * runs + 2);
    for (std::size_t i = 0; i < runs; ++i) {
        // Multiplying before dividing spreads the remainder over the runs. With 100 points and
        // buckets 10, 98 points lie between and fall into 8 runs, 0–12, 12–24, 24–36 and so on,
        // giving at most 18 points.
        const std::size_t begin = i * between.size() / runs;
        const std::size_t end = (i + 1) * between.size() / runs;
        keepLowAndHigh(between.subspan(begin, end - begin), kept);
    }
    kept.push_back(all.back());
    return kept;
}

}  // namespace quarnel
