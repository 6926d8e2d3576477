#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/growing_list.h"
#include "state/statement_log.h"
#include "state/value.h"

namespace quarnel {

constexpr int kProjectSlots = 201;    // project slots 0 to 200
constexpr int kSharewareSlots = 201;  // shareware listings 0 to 200
constexpr int kPlanSlots = 101;       // a competitor's release plan, 0 to 100

// A new game ends after three game years unless the player sets another day.
constexpr double kDefaultEndDay = 1095;

// The most people of one role, and the most vacant offices of one kind, a
// company can have. A hiring window takes at most 32,767 people at a time, so
// this is some thirty full hirings of one role, whose salaries come to $25
// billion a year or more. Hiring and the office order stop there, so every
// game played can be saved and opened again, and sums of head counts stay far
// inside an int.
constexpr int kMostOfOneKind = 1'000'000;

// The company's cash. The main window shows every change at once, so each
// write tells the listener. The cash is always a finite number: a write that
// is not one leaves it as it was.
class Cash {
public:
    double value() const { return value_; }
    void set(double v) {
        if (!std::isfinite(v)) return;
        value_ = v;
        if (shown) shown(v);
    }
    void add(double amount) { set(value_ + amount); }

    std::function<void(double)> shown;

private:
    double value_ = 0;
};

// The options chosen on the two set-up windows; fixed once the game starts.
struct GameOptions {
    int difficulty = 1;      // 0 Easy, 1 Medium, 2 Hard
    int retailersPicky = 1;  // 0 Lenient, 1 Picky, 2 Extremely Picky
    int creationSkill = 4;   // 0 to 5
    int marketingSkill = 3;  // 0 to 5
    std::string companyName = "Tarnwick";
};

// One day of the company's history: the cash against both competitors'
// totals as the verdict counts them, and the share price once public.
struct DayRecord {
    double day = 0;
    double cash = 0;
    double softtDisc = 0;
    double freiner = 0;
    Maybe sharePrice;

    friend bool operator==(const DayRecord&, const DayRecord&) = default;
};

using ProjectList = std::array<Maybe, kProjectSlots>;
using ProjectTexts = std::array<std::string, kProjectSlots>;
using SharewareList = std::array<Maybe, kSharewareSlots>;
using ReleasePlan = std::array<Maybe, kPlanSlots>;
// A day's record is never changed once written; copies share the days.
using DayHistory = GrowingList<DayRecord, 1024>;

// Everything the game knows, with its new-game values.
struct GameState {
    // Clock and settings
    double currentDay = 0;
    double nextMonthDay = 30;
    double endDay = kDefaultEndDay;
    std::string logoPath;
    GameOptions options;

    // Money and accounts
    Cash cash;
    StatementLog statementText;
    Maybe totalSalaries;
    Maybe marketingBudget;
    Maybe monthlyCosts;
    Maybe siteAdRevenue;
    Maybe affiliateCost;
    int budgetUntilDay = 0;

    // Vacant offices and staff
    int officesGreat = 0;
    int officesGood = 0;
    int officesFair = 0;
    int officesWorst = 0;
    int programmers = 0;
    int artists = 0;
    int soundMakers = 0;
    int marketers = 0;
    int accountants = 0;
    int receptionists = 0;
    int testers = 0;
    bool hasVP = false;
    bool hasAdvisor = false;
    bool receptionistBlunt = false;
    Maybe trainingLevel;

    // The company's own business software
    std::string pgmToolName;
    Maybe pgmToolQuality;
    Maybe pgmToolTime;
    std::string artToolName;
    double artToolQuality = 0;
    std::string soundToolName;
    double soundToolQuality = 0;
    std::string securityToolName;
    Maybe securityLevel;
    std::string virusToolName;
    Maybe virusProtection;

    // Project slots: a slot is free while its completion day is empty.
    ProjectList projDoneDay;
    ProjectTexts projName;
    ProjectTexts projKind;
    ProjectList projQuality;
    std::array<double, kProjectSlots> projDemand{};
    ProjectList projDemo;
    ProjectList projRecorders;

    bool musicStationSetUp = false;
    std::array<bool, 7> learnedProduct{};  // entries 1 to 6 are used
    // The course the player is taking to learn a product: its learned product
    // (1 to 6, 0 while no course runs) and the day it ends.
    int courseProduct = 0;
    double courseDoneDay = 0;

    // Shareware listings: a slot is in use once it has a name.
    std::array<std::string, kSharewareSlots> swName;
    SharewareList swSite;
    SharewareList swSold;
    SharewareList swRating;
    std::array<std::int32_t, kSharewareSlots> swPrice{};
    std::array<std::int32_t, kSharewareSlots> swStartDay{};
    SharewareList swDemandAtListing;

    // Web site
    bool hasWebSpace = false;
    bool hasWebAccount = false;
    double webSpaceMB = 0;
    bool webHasSSL = false;
    bool webHasCGI = false;
    Maybe siteVisitors;
    std::array<bool, 7> webPageFlag{};  // entries 1 to 6 are used
    std::string salesMood;

    // Stock market
    std::string stockSymbol;
    Maybe stockPrice;
    Maybe sharesTraded;
    Maybe stockPriceShown;

    // Competitors; entry 0 of a plan seeds it and is never released.
    ReleasePlan softtDiscReleases{Maybe(5)};
    Maybe softtDiscStockPrice;
    double softtDiscValue = 0;
    ReleasePlan freinerReleases{Maybe(5)};
    Maybe freinerStockPrice;
    double freinerValue = 0;

    // One record for every day played, oldest first.
    DayHistory history;
};

// Appends one entry to the statement log: its text, then CR LF.
void appendStatement(GameState& state, std::string_view entry);
// The same for an entry written in pieces, with no text made to join them.
void appendStatement(GameState& state, std::initializer_list<std::string_view> pieces);

// The lowest free slot of each family, or nothing when every slot is taken.
std::optional<int> firstFreeProjectSlot(const GameState& state);
std::optional<int> firstFreeSharewareSlot(const GameState& state);

// Back to the new-game values; whoever shows the cash keeps listening.
void resetForNewGame(GameState& state);

}  // namespace quarnel
