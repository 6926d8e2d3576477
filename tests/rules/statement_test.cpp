/*
 * Checks how the statement log is shown with the company's total value. statementWithTotal puts a
 * line break and the cash, as a plain number, after whatever the log holds. A bought tool, a
 * hand-logged office and a first settleMonth add their lines in the order they are called.
 */
#include "core/statement.h"

#include <gtest/gtest.h>

#include "core/clock.h"
#include "products/software_shop.h"
#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;

TEST(Statement, LogThenALineBreakThenTheTotalCompanyValue) {
    const struct {
        const char* name;
        const char* log;
        double cash;
        const char* shown;
    } cases[] = {
        {"a new game", "", 250000, "\r\n Total Company Value: 250000"},
        {"cents and no separators", " Shareware Profit: 12\r\n", 1234567.5,
         " Shareware Profit: 12\r\n\r\n Total Company Value: 1234567.5"},
        {"negative cash as a plain number", " Taxes: ($500)\r\n", -50,
         " Taxes: ($500)\r\n\r\n Total Company Value: -50"},
        {"nothing left", "", 0, "\r\n Total Company Value: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s;
        s.statementText = c.log;
        s.cash.set(c.cash);
        EXPECT_EQ(statementWithTotal(s), c.shown);
    }
}

// Buying B-BIL and one office of the worst kind, then the first month's
// settlement with no web site.
TEST(Statement, TheFirstMonthOfASmallCompany) {
    GameState s;
    s.cash.set(250000);
    ScriptedDialogs dialogs;
    buySoftware(s, dialogs, ToolLine::Programming, 0);
    // appendStatement only adds the line, so the office charge is taken from cash by hand before
    // it.
    s.cash.add(-3000);
    appendStatement(s, "Lousy Office Purchases: (3000)");
    s.currentDay = 30;
    settleMonth(s);

    // The total is 250000 less 99 for the tool, 3000 for the office and 12345.05 in taxes; the
    // empty monthly cost and site revenue show nothing after the dollar sign.
    EXPECT_EQ(statementWithTotal(s),
              " Software Purchase: ($99)\r\n"
              "Lousy Office Purchases: (3000)\r\n"
              " Monthly Cost: ($)\r\n"
              " Site Revenue: $\r\n"
              " Taxes: ($12345.05)\r\n"
              "\r\n"
              " Total Company Value: 234555.95");
}
