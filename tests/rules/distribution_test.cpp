/*
 * Tests the rules for distributing a finished product: which projects can be picked, how a quality
 * becomes a rating, and what each of the five distribution methods does to cash, the statement,
 * the project slots and the shareware listings. Each test builds a GameState, takes the list from
 * distributableProducts, and passes it with a DistributionChoice to distribute. ScriptedDialogs
 * supplies the yes/no answers and records every box shown. The test then checks the returned
 * WindowAfter, the recorded texts and icons, and, through Snapshot, that a refusal left the state
 * unchanged.
 */
#include "sales/distribution.h"

#include <gtest/gtest.h>

#include <optional>

#include "state/numbers.h"
#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ShownBox;

namespace {

// Exact text expected when the chosen product is missing or stale, or when a typed price cannot be
// read.
const std::string kError = "An error has occurred. Please check that all the necessary fields are filled in.";

// Builds a game with one product in slot 3, named Alpha and completed on day 10. The current day
// is 20, so the product is already distributable, and cash is 100000, so a payout can be read as
// cash minus 100000.
GameState gameWithProduct(double quality, double demand = 0, double doneDay = 10) {
    GameState s;
    s.cash.set(100000);
    s.currentDay = 20;
    s.projName[3] = "Alpha";
    s.projDoneDay[3] = doneDay;
    s.projQuality[3] = quality;
    s.projDemand[3] = demand;
    return s;
}

// product is an index into the entries list, not a project slot, so 0 selects the first listed
// product (slot 3 here). A negative site leaves siteEntry at its default instead of indexing the
// site table.
DistributionChoice choose(DistributionMethod method, std::string price = "", int site = 0) {
    DistributionChoice c;
    c.method = method;
    c.product = 0;
    c.sitePosition = site;
    if (site >= 0) c.siteEntry = distributionSites(method)[site];
    c.priceText = std::move(price);
    return c;
}

// What a distribution may change, to show that a refusal changed nothing.
struct Snapshot {
    double cash;
    std::string statement;
    ProjectList doneDay;
    ProjectList quality;
    std::array<std::string, kSharewareSlots> swName;
    std::array<std::int32_t, kSharewareSlots> swPrice;

    explicit Snapshot(const GameState& s)
        : cash(s.cash.value()),
          statement(s.statementText.text()),
          doneDay(s.projDoneDay),
          quality(s.projQuality),
          swName(s.swName),
          swPrice(s.swPrice) {}
    // The defaulted comparison covers only the captured fields. A change to projName, demand or
    // other shareware columns would pass unnoticed.
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

// A product is listed only when it has a non-blank name and a completion day no later than the
// current day. Entries come in slot order and carry the slot, name, rating and demand.
TEST(DistributionList, ListsNamedProductsFromTheirCompletionDay) {
    GameState s;
    s.projName[0] = "Later";
    s.projDoneDay[0] = 45;
    s.projName[1] = "   ";  // no name
    s.projDoneDay[1] = 10;
    s.projName[2] = "Distributed";  // completion day cleared
    s.projName[4] = "Early";
    s.projDoneDay[4] = 12;
    s.projDemand[4] = 33;
    s.projQuality[4] = 9;

    // Day 44 is one short of slot 0's completion day, so only slot 4 qualifies.
    s.currentDay = 44;
    auto entries = distributableProducts(s);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].entrySlot, 4);
    EXPECT_EQ(entries[0].entryName, "Early");
    EXPECT_EQ(entries[0].entryRating, 9);
    EXPECT_EQ(entries[0].entryDemand, 33);

    // On the completion day itself the product becomes listable.
    s.currentDay = 45;
    entries = distributableProducts(s);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].entryName, "Later");  // slot order
    EXPECT_EQ(entries[1].entryName, "Early");
}

TEST(DistributionList, RatingIsOnATenPointScale) {
    const struct {
        Maybe quality;
        double rating;
    } cases[] = {{Maybe(), 0}, {7.5, 7.5}, {10, 10}, {10.5, 5}, {11, 5}, {12, 6}, {13, 6}, {20, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(productRating(c.quality), c.rating) << "quality " << c.quality.text();
}

TEST(Distribution, AdwarePaysForSkillRatingAndDemand) {
    const struct {
        int skill;
        double quality, demand, amount;
    } cases[] = {{3, 7, 41, 30000},
                 {0, 7, 41, 0},
                 {2, 10, 40.5, 2 * (10000 + 20 * 150)},
                 {1, 14, 41.5, 7000 + 21 * 150}};
    for (const auto& c : cases) {
        GameState s = gameWithProduct(c.quality, c.demand);
        s.options.marketingSkill = c.skill;
        ScriptedDialogs dialogs;
        // Accepts the confirmation question, which is the first box shown.
        dialogs.answer(true);
        const auto entries = distributableProducts(s);
        const auto outcome = distribute(s, dialogs, entries, choose(DistributionMethod::Adware));

        const std::string amount = plainNumber(c.amount);
        EXPECT_EQ(outcome, WindowAfter::Close);
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[0].text,
                  "You will make $" + amount + " for distributing this software! Distribute?");
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(dialogs.shown[1].text, "Alpha has been distributed!");
        EXPECT_EQ(s.cash.value(), 100000 + c.amount);
        EXPECT_TRUE(s.projDoneDay[3].empty());
        EXPECT_EQ(s.projName[3], "Alpha");
        // The payout is recorded as one statement line ending in CRLF, and clearing the completion
        // day removes the product from the list.
        EXPECT_EQ(s.statementText, " Adware Money $" + amount + "\r\n");
        EXPECT_TRUE(distributableProducts(s).empty());
    }
}

// Adware, freeware and retail each ask before acting. Answering no returns Stay after that single
// box and leaves the state unchanged.
TEST(Distribution, DecliningAQuestionKeepsEverything) {
    for (auto method :
         {DistributionMethod::Adware, DistributionMethod::Freeware, DistributionMethod::Retail}) {
        GameState s = gameWithProduct(9, 41);
        const Snapshot before(s);
        ScriptedDialogs dialogs;
        dialogs.answer(false);
        EXPECT_EQ(distribute(s, dialogs, distributableProducts(s), choose(method, "10")), WindowAfter::Stay);
        EXPECT_EQ(Snapshot(s), before);
        EXPECT_EQ(dialogs.shown.size(), 1u);
    }
}

// Site position 1 is chosen, so the question embeds that site's table entry. Freeware clears the
// completion day but adds no cash.
TEST(Distribution, FreewareAsksWithTheSiteAndGivesTheProductAway) {
    GameState s = gameWithProduct(9);
    ScriptedDialogs dialogs;
    dialogs.answer(true);
    EXPECT_EQ(distribute(s, dialogs, distributableProducts(s), choose(DistributionMethod::Freeware, "", 1)),
              WindowAfter::Close);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{
                                   "Alpha will be distributed on www.mayorsfree.zv - Voted #1 By Zevuvuva "
                                   "Veva's Mayor as freeware! Distribute?",
                                   "Your software has been distributed!"}));
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(s.projDoneDay[3].empty());
    EXPECT_EQ(s.cash.value(), 100000);
}

// Shareware asks nothing and shows one notice. Listings 0 and 1 are taken, so the product goes
// into listing 2 with its rating, zero sales, the start day and the demand at listing.
TEST(Distribution, SharewareFillsTheFirstFreeListing) {
    GameState s = gameWithProduct(14, 55.5);
    s.swName[0] = "Old";
    s.swName[1] = "Older";
    ScriptedDialogs dialogs;
    EXPECT_EQ(
        distribute(s, dialogs, distributableProducts(s), choose(DistributionMethod::Shareware, "12.5", 3)),
        WindowAfter::Close);
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"Your software has been distributed as shareware. It "
                                        "will be on www.massshare.zv - Shareware For The "
                                        "Masses!"}));
    EXPECT_EQ(s.swName[2], "Alpha");
    EXPECT_EQ(s.swSite[2], Maybe(3));
    // Quality 14 halves to rating 7, as in productRating.
    EXPECT_EQ(s.swRating[2], Maybe(7));
    EXPECT_EQ(s.swSold[2], Maybe(0));
    EXPECT_EQ(s.swStartDay[2], 20);
    EXPECT_EQ(s.swPrice[2], 12);  // halves to even
    EXPECT_EQ(s.swDemandAtListing[2], Maybe(55.5));
    EXPECT_TRUE(s.swName[3].empty());
    EXPECT_TRUE(s.projDoneDay[3].empty());
    EXPECT_EQ(s.cash.value(), 100000);
}

TEST(Distribution, SharewarePriceIsWholeDollarsThatFitTheListing) {
    const struct {
        const char* typed;
        // A typed price is read as a currency amount and rounded half to even, so 13.5 becomes 14.
        // A value that does not fit in a signed 32-bit price is refused with kDistributionError
        // and nothing is listed.
        std::optional<std::int32_t> stored;  // nothing: refused, nothing listed
    } cases[] = {
        {"13.5", 14},
        {"0", 0},
        {"$1,250.00", 1250},
        {"2147483647", 2147483647},
        {"2147483647.5", std::nullopt},  // rounds to 2147483648
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        GameState s = gameWithProduct(8);
        const Snapshot before(s);
        ScriptedDialogs dialogs;
        const WindowAfter after = distribute(s, dialogs, distributableProducts(s),
                                             choose(DistributionMethod::Shareware, c.typed, -1));
        if (!c.stored) {
            EXPECT_EQ(after, WindowAfter::Stay);
            EXPECT_EQ(dialogs.texts().back(), kDistributionError);
            EXPECT_TRUE(Snapshot(s) == before);
            continue;
        }
        EXPECT_EQ(after, WindowAfter::Close);
        EXPECT_EQ(s.swPrice[0], *c.stored);
        EXPECT_EQ(s.swSite[0], Maybe(-1));
        EXPECT_EQ(dialogs.texts().back(), "Your software has been distributed as shareware. It will be on ");
    }
}

// When every shareware listing is named, distribute warns, returns Stay and keeps the product
// distributable.
TEST(Distribution, SharewareWithEveryListingTakenKeepsTheProduct) {
    GameState s = gameWithProduct(8);
    for (auto& name : s.swName) name = "Taken";
    const Snapshot before(s);
    ScriptedDialogs dialogs;
    EXPECT_EQ(distribute(s, dialogs, distributableProducts(s), choose(DistributionMethod::Shareware, "20")),
              WindowAfter::Stay);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kNoSharewareListingLeft);
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(Snapshot(s), before);
    EXPECT_EQ(distributableProducts(s).size(), 1u);
}

// Retail first brings a quality above 10 down to the stores' scale and stores it, even if the
// offer is then refused. Later attempts see 8 and leave it alone.
TEST(Distribution, RetailSellsCopiesAndHalvesHighQualityOnce) {
    GameState s = gameWithProduct(16);  // rating 8
    s.options.retailersPicky = 1;
    const auto entries = distributableProducts(s);
    const std::string store = distributionSites(DistributionMethod::Retail)[0];

    // Too dear: refused, but the quality is on the stores' scale from now on.
    ScriptedDialogs dialogs;
    // Price 57 is refused as too high, while 56 is accepted.
    EXPECT_EQ(distribute(s, dialogs, entries, choose(DistributionMethod::Retail, "57")), WindowAfter::Stay);
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"We will not take the software! The price is too high!"}));
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(s.projQuality[3], Maybe(8));
    EXPECT_FALSE(s.projDoneDay[3].empty());
    EXPECT_EQ(s.cash.value(), 100000);

    // A second try does not halve again.
    dialogs.clear();
    EXPECT_EQ(distribute(s, dialogs, entries, choose(DistributionMethod::Retail, "57")), WindowAfter::Stay);
    EXPECT_EQ(s.projQuality[3], Maybe(8));

    dialogs.clear();
    dialogs.answer(true);
    EXPECT_EQ(distribute(s, dialogs, entries, choose(DistributionMethod::Retail, "56")), WindowAfter::Close);
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{store + " will take 4000 copies of the software. Do you accept? "}));
    // Accepting 4000 copies at 56 adds 56 × 4000 = 224000 to cash.
    EXPECT_EQ(s.cash.value(), 100000 + 224000);
    EXPECT_EQ(s.projQuality[3], Maybe(8));
    EXPECT_TRUE(s.projDoneDay[3].empty());
}

TEST(Distribution, RetailCopiesDependOnPickiness) {
    const struct {
        double quality;
        int picky;
        const char* copies;  // nullptr: the stores refuse
    } cases[] = {{10, 1, "12000"}, {10, 2, "8000"}, {7, 0, "4000"}, {6, 0, nullptr},
                 {7, 1, nullptr},  {8, 2, nullptr}, {20, 2, "8000"}};
    for (const auto& c : cases) {
        GameState s = gameWithProduct(c.quality);
        s.options.retailersPicky = c.picky;
        const Snapshot before(s);
        ScriptedDialogs dialogs;
        if (c.copies) dialogs.answer(true);
        // Both an accepted sale and a quality refusal close the window.
        EXPECT_EQ(distribute(s, dialogs, distributableProducts(s), choose(DistributionMethod::Retail, "10")),
                  WindowAfter::Close);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        if (c.copies) {
            EXPECT_EQ(dialogs.shown[0].text, distributionSites(DistributionMethod::Retail)[0] +
                                                 " will take " + c.copies +
                                                 " copies of the software. Do you accept? ");
            EXPECT_EQ(s.cash.value(), 100000 + 10 * std::stod(c.copies));
            EXPECT_TRUE(s.projDoneDay[3].empty());
        } else {
            // Refused for quality: the window closes and nothing changes.
            EXPECT_EQ(dialogs.shown[0].text,
                      "Sorry, the retail stores will not accept your product. It is not good enough.");
            EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
            EXPECT_EQ(Snapshot(s), before);
        }
    }
}

// Public domain asks nothing, pays nothing and shows one notice, with its text checked exactly as
// written.
TEST(Distribution, PublicDomainGivesTheProductAway) {
    GameState s = gameWithProduct(9);
    ScriptedDialogs dialogs;
    EXPECT_EQ(distribute(s, dialogs, distributableProducts(s), choose(DistributionMethod::PublicDomain)),
              WindowAfter::Close);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You software has been distributed as a public domain program!");
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(s.projDoneDay[3].empty());
    EXPECT_TRUE(distributableProducts(s).empty());
}

// Loops over every method index. With no product selected, each one shows kError once and returns
// Stay with the state unchanged.
TEST(Distribution, MissingProductChangesNothing) {
    for (int m = 0; m < kDistributionMethods; ++m) {
        GameState s = gameWithProduct(16, 41);
        const Snapshot before(s);
        auto choice = choose(static_cast<DistributionMethod>(m), "20");
        choice.product.reset();
        ScriptedDialogs dialogs;
        EXPECT_EQ(distribute(s, dialogs, distributableProducts(s), choice), WindowAfter::Stay);
        ASSERT_EQ(dialogs.shown.size(), 1u) << m;
        EXPECT_EQ(dialogs.shown[0].text, kError);
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(Snapshot(s), before) << m;
    }
}

TEST(Distribution, PriceMustBeANumberNotBelowZero) {
    // Empty, blank, non-numeric, partly numeric and negative prices, including a parenthesised
    // amount, are all rejected.
    for (const char* price : {"", "   ", "abc", "12abc", "-5", "($5.00)"}) {
        // Shareware: nothing changes, no listing is taken.
        GameState s = gameWithProduct(9);
        Snapshot before(s);
        ScriptedDialogs dialogs;
        EXPECT_EQ(
            distribute(s, dialogs, distributableProducts(s), choose(DistributionMethod::Shareware, price)),
            WindowAfter::Stay);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kError}) << price;
        EXPECT_EQ(Snapshot(s), before) << price;

        // Retail: only the halving of a high quality has happened.
        GameState r = gameWithProduct(16);
        ScriptedDialogs retailDialogs;
        EXPECT_EQ(
            distribute(r, retailDialogs, distributableProducts(r), choose(DistributionMethod::Retail, price)),
            WindowAfter::Stay);
        EXPECT_EQ(retailDialogs.texts(), std::vector<std::string>{kError}) << price;
        // Retail has already halved 16 to 8 before the price check fails. Restoring 16 lets the
        // comparison show that nothing else changed.
        r.projQuality[3] = 16;
        EXPECT_EQ(Snapshot(r), Snapshot(gameWithProduct(16))) << price;
    }
}

// The entries are captured before the completion day is cleared. distribute must recheck the live
// state rather than trust the stale list, so it refuses with kError.
TEST(Distribution, AProductGoneSinceTheWindowOpenedIsNotDistributed) {
    GameState s = gameWithProduct(9);
    const auto entries = distributableProducts(s);
    s.projDoneDay[3].clear();  // lost (a virus) while the window was open
    const Snapshot before(s);
    ScriptedDialogs dialogs;
    EXPECT_EQ(distribute(s, dialogs, entries, choose(DistributionMethod::Shareware, "10")),
              WindowAfter::Stay);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kError});
    EXPECT_EQ(Snapshot(s), before);
}

// A default DistributionChoice with no method closes the window without any dialog or state
// change.
TEST(Distribution, NoMethodOnlyCloses) {
    GameState s = gameWithProduct(9);
    const Snapshot before(s);
    DistributionChoice choice;
    choice.product = 0;
    ScriptedDialogs dialogs;
    EXPECT_EQ(distribute(s, dialogs, distributableProducts(s), choice), WindowAfter::Close);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Snapshot(s), before);
}

// Each method has five sites, each ending in a fixed tagline.
TEST(DistributionSites, FiveEntriesWithTheirTaglines) {
    EXPECT_EQ(distributionMethodNames(), (std::array<std::string, 5>{"Adware", "Freeware", "Shareware",
                                                                     "Sell It In A Store", "Public Domain"}));
    const std::array<std::array<const char*, 5>, 5> taglines = {{
        {" - Infinite Adware", " -Adware Forever!", " - The 5 Star Source For Adware!",
         " - Large Amounts Of Quality Adware!", " - Adware For The Masses!"},
        {" - Your Freeware Source!", " - Voted #1 By Zevuvuva Veva's Mayor",
         " - The 5 Star Source For Free Software!", " - Computer Downloads!",
         " - FREE Software For The Masses!"},
        {" - Shareware Forever...", " - Visited By Over 500 People A Day!",
         " - Shareware Site That Includes Registration!", " - Shareware For The Masses!",
         " - Shareware For Computer NUTS!"},
        {"SoftMart International Inc. - Your #1 Source For Software!",
         "Future Shops Co. - The Future Is Here!", " - Sells Retail Software At Great Prices!",
         "Software Superstore 3000 - Retail Software, Your Prices.",
         "Circut Soft - Your #1 Retail Store For Computer Stuff!"},
        {" - Public Domain Software Source",
         " - A Site From Zevuvuva Veva STRICTLY For Public Domain Software", " - Public Domain Haven!",
         " - Public Domain For The Masses!", " - Public Domain Software For YOU!"},
    }};
    for (int m = 0; m < 5; ++m) {
        const auto& sites = distributionSites(static_cast<DistributionMethod>(m));
        for (int i = 0; i < 5; ++i) {
            const std::string tail = taglines[m][i];
            const std::string& site = sites[i];
            ASSERT_GE(site.size(), tail.size());
            EXPECT_EQ(site.substr(site.size() - tail.size()), tail) << m << "/" << i;
            if (tail.rfind(" -", 0) == 0) {
                EXPECT_EQ(site.rfind("www.", 0), 0u) << site;
            }
        }
        // Only method index 3, selling in a store, allows the box option.
        EXPECT_EQ(boxAllowed(static_cast<DistributionMethod>(m)), m == 3);
    }
}
