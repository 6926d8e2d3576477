/*
 * Checks decideVerdict, which turns a finished GameState into the end screen: a statistics list
 * headed "Company Statistics:", the uncle's win or loss letter, the exit button caption and the
 * picture file. The table of cases pins down the win rule and how each competitor's figure is
 * reached, and a second test shows the company name is printed exactly as it was given.
 */
#include "core/end_of_game.h"

#include <gtest/gtest.h>

using namespace quarnel;

namespace {

const std::string kQuote = "\"";
const std::string kWinLetter =
    "From Your Rich Uncle: " + kQuote +
    "I gave you this money in hope that you would succeed. You never let me down" +
    " when I was alive, and you still haven't. Keep the business: it's 100% yours. "
    "Make millions or even billions off of it!" +
    kQuote;
const std::string kLossLetter =
    "From Your Rich Uncle: " + kQuote +
    "Up to $250,000 dollars was available for you. You accepted the challenge and " +
    "you did not succeed. This is the first time you have let me down. The company "
    "and all its cash and possesions are mine." +
    kQuote;

}  // namespace

TEST(Verdict, CashMustBeatBothCompetitors) {
    // A competitor's figure is its value plus 500 times its share price, and an empty price adds
    // nothing. For example, SofttDisc is 110000 + 20 × 500 = 120000, Zudodez Erer is 90000 + 1.5 ×
    // 500 = 90750, and a value of 0 with a price of -0.01 shows -$5.00. The player wins only with
    // cash strictly above both figures, so a tie counts as a loss.
    const struct {
        const char* name;
        double cash, softtValue;
        Maybe softtPrice;
        double freinerValue;
        Maybe freinerPrice;
        bool won;
        const char* cashLine;
        const char* softtLine;
        const char* freinerLine;
    } cases[] = {
        {"win", 1234567.891, 110000, 20, 90000, Maybe(), true, "Tarnwick - $1,234,567.89",
         "SofttDisc - $120,000.00", "Zudodez Erer - $90,000.00"},
        {"tie with SofttDisc", 120000, 110000, 20, 90000, 1.5, false, "Tarnwick - $120,000.00",
         "SofttDisc - $120,000.00", "Zudodez Erer - $90,750.00"},
        {"tie with Zudodez Erer", 120000, 50000, Maybe(), 119000, 2, false, "Tarnwick - $120,000.00",
         "SofttDisc - $50,000.00", "Zudodez Erer - $120,000.00"},
        {"loss to one", 150000, 100000, Maybe(), 160000, Maybe(), false, "Tarnwick - $150,000.00",
         "SofttDisc - $100,000.00", "Zudodez Erer - $160,000.00"},
        {"negative cash", -2500.5, 110000, -4, 20000, Maybe(), false, "Tarnwick - -$2,500.50",
         "SofttDisc - $108,000.00", "Zudodez Erer - $20,000.00"},
        {"beats negative share prices", 1, 0, -0.01, 0, Maybe(), true, "Tarnwick - $1.00",
         "SofttDisc - -$5.00", "Zudodez Erer - $0.00"},
    };
    for (const auto& c : cases) {
        GameState s;
        s.cash.set(c.cash);
        s.softtDiscValue = c.softtValue;
        s.softtDiscStockPrice = c.softtPrice;
        s.freinerValue = c.freinerValue;
        s.freinerStockPrice = c.freinerPrice;

        const Verdict v = decideVerdict(s);
        EXPECT_EQ(v.won, c.won) << c.name;
        // Money is rounded to cents and printed with thousands commas, with the minus sign before
        // the dollar sign, as in -$2,500.50. With no name set, the company line reads Tarnwick.
        EXPECT_EQ(v.statistics,
                  (std::vector<std::string>{"Company Statistics:", c.cashLine, c.softtLine, c.freinerLine}))
            << c.name;
        EXPECT_EQ(v.letter, c.won ? kWinLetter : kLossLetter) << c.name;
        EXPECT_EQ(v.buttonCaption, c.won ? "You have succeeded. Exit Quarnel 2000."
                                         : "You did not succeed, try again. Exit Quarnel 2000.")
            << c.name;
        EXPECT_EQ(v.pictureFile, c.won ? "YouWin.bmp" : "YouLose.bmp") << c.name;
    }
}

TEST(Verdict, UsesTheCompanyName) {
    GameState s;
    s.options.companyName = "  Brightwave Labs ";
    s.cash.set(5);
    // The name keeps its leading and trailing spaces, so two spaces come before the dash.
    EXPECT_EQ(decideVerdict(s).statistics[1], "  Brightwave Labs  - $5.00");
}
