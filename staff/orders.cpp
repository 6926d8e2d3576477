/*
 * Holds the rules behind the staff order windows: training, the VP's jobs, the receptionists'
 * attitude, the advisor's tips and the marketing budget. Each rule reads or changes GameState,
 * reports through Dialogs and returns whether its window closes. The windows only gather the
 * player's choice and act on what comes back.
 */
#include "staff/orders.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "state/numbers.h"

namespace quarnel {

namespace {

// Table order is list order: the VP window's entry at position 1 opens FrmMarketProduct.
constexpr JobEntry kVpJobs[] = {
    {"Make Web Page", WindowId::FrmMakeWebPage},
    {"Market Product", WindowId::FrmMarketProduct},
    {"Test Program", WindowId::FrmTestApp},
};

// Entry i, counted from 0, is (i + 1) × 1000, so position 0 is 1000 and position 19 is 20000.
constexpr int kBudgetEntries = 20;
constexpr double kBudgetStep = 1000;

}  // namespace

WindowAfter train(GameState& state, Dialogs& dialogs) {
    // Cash equal to the cost is enough and leaves 0.
    if (state.cash.value() < kTrainingCost) {
        dialogs.message(kTrainingTooDear, MessageIcon::Warning);
        return WindowAfter::Close;
    }
    state.cash.add(-kTrainingCost);
    // Each training raises the level by one.
    state.trainingLevel += 1;
    dialogs.message(kTrainingDone);
    return WindowAfter::Close;
}

std::span<const JobEntry> vpJobs() {
    return kVpJobs;
}

JobOrder orderVP(const GameState& state, Dialogs& dialogs, std::optional<int> job) {
    // Without a VP, the window closes with the message even when a job was chosen.
    if (!state.hasVP) {
        dialogs.message(kNoVP);
        return {std::nullopt, WindowAfter::Close};
    }
    // No choice, or a position past the table, gives no window and keeps the window open, without
    // a message.
    if (!job || *job < 0 || *job >= static_cast<int>(std::size(kVpJobs))) return {};
    return {kVpJobs[*job].window, WindowAfter::Close};
}

std::string jobWindowMissing(WindowId window) {
    switch (window) {
        case WindowId::FrmMarketProduct: return "The marketing campaign window is not available yet.";
        case WindowId::FrmMakeWebPage: return "The web page window is not available yet.";
        // Any window not listed, such as FrmTestApp, gets the general line.
        default: return "That window is not available yet.";
    }
}

Attitude attitude(const GameState& state) {
    return state.receptionistBlunt ? Attitude::Blunt : Attitude::Passive;
}

WindowAfter setAttitude(GameState& state, std::optional<Attitude> chosen) {
    if (chosen) state.receptionistBlunt = *chosen == Attitude::Blunt;
    return WindowAfter::Close;
}

std::string advisorTips(const GameState& state, const std::optional<std::string>& fileText) {
    // Without an advisor the result is empty even if the file was read.
    if (!state.hasAdvisor) return "";
    return fileText ? *fileText : kTipsMissing;
}

std::optional<std::string> readTextFile(const std::string& path) {
    std::error_code error;
    // The error_code overload makes a missing path report false instead of throwing; a directory
    // also fails here.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    // Binary mode keeps the bytes as stored, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::vector<std::string> budgetEntries() {
    std::vector<std::string> entries;
    entries.reserve(kBudgetEntries);
    for (int i = 0; i < kBudgetEntries; ++i) entries.push_back(plainNumber((i + 1) * kBudgetStep));
    return entries;
}

std::string budgetNowText(const GameState& state) {
    if (state.marketingBudget.empty()) return "Budget now: none yet";
    return "Budget now: " + moneyText(state.marketingBudget.num()) + " a year";
}

WindowAfter setMarketingBudget(GameState& state, Dialogs& dialogs, std::optional<int> selected) {
    // No selection, or any position outside the 20 entries, counts as position 0, which gives
    // 1000. Position 4 gives (4 + 1) × 1000 = 5000.
    int position = selected.value_or(0);
    if (position < 0 || position >= kBudgetEntries) position = 0;
    const double budget = (position + 1) * kBudgetStep;
    state.marketingBudget = budget;
    dialogs.message("The budget has been changed to $" + plainNumber(budget) + " per year!",
                    MessageIcon::Warning);
    return WindowAfter::Close;
}

}  // namespace quarnel
