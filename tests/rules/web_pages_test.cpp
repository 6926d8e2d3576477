/*
 * Checks the web page window. webProductsLists builds page and demo entries from the state, and
 * makeWebProducts takes a chosen page and demo together. A page needs strictly more free space
 * than its size; it takes that space and sets its flag or raises demand. A refused page changes
 * nothing and keeps the window open. A demo needs the web account, adds 500 to a product's demand,
 * takes no space and is made before the page's room is checked.
 */
#include "sales/web_pages.h"

#include <gtest/gtest.h>

#include "sales/web_account.h"
#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;

namespace {

// The company and product names carry spaces so tests can see where they are kept and where they
// are trimmed; slots 2 and 5 hold the only products, with demands of 400 and 30.
GameState siteWithSpace(double mb) {
    GameState s;
    s.hasWebSpace = true;
    s.hasWebAccount = true;
    s.webSpaceMB = mb;
    s.options.companyName = " Tarnwick ";
    s.projName[2] = "  Ledgerly ";
    s.projDemand[2] = 400;
    s.projName[5] = "Tallyho";
    s.projDemand[5] = 30;
    return s;
}

WebProductsResult make(GameState& s, ScriptedDialogs& dialogs, std::optional<int> page,
                       std::optional<int> demo = std::nullopt) {
    // The lists are rebuilt from the state before each call, and the page and demo indexes point
    // into them.
    return makeWebProducts(s, dialogs, webProductsLists(s), {page, demo});
}

}  // namespace

TEST(WebProductsLists, EmptyWithoutWebSpace) {
    GameState s = siteWithSpace(15);
    s.hasWebSpace = false;
    const auto lists = webProductsLists(s);
    EXPECT_TRUE(lists.pages.empty());
    EXPECT_TRUE(lists.demos.empty());
}

TEST(WebProductsLists, CompanyPagesThenOneEntryPerNamedSlot) {
    const auto lists = webProductsLists(siteWithSpace(15));
    std::vector<std::string> pages;
    for (const auto& e : lists.pages) pages.push_back(e.text);
    // Six company pages come first, then one entry per named slot in slot order, with the product
    // name trimmed.
    EXPECT_EQ(pages, (std::vector<std::string>{"Make Home Page", "Make Advertising Page",
                                               "Make Contact Us Page", "Make Affiliate Page",
                                               "Make FAQ Or Help Page", "Make Company Info Page",
                                               "Make Page For Ledgerly", "Make Page For Tallyho"}));
    EXPECT_EQ(lists.pages[6].slot, 2);
    EXPECT_EQ(lists.pages[7].slot, 5);
    // Company pages carry no slot, while product pages and demos carry the slot they stand for.
    EXPECT_FALSE(lists.pages[0].slot.has_value());
    ASSERT_EQ(lists.demos.size(), 2u);
    EXPECT_EQ(lists.demos[0].text, "Make Demo For Ledgerly (requires EXE support)");
    EXPECT_EQ(lists.demos[1].slot, 5);
}

TEST(WebPages, EachPageTakesItsRoomAndTellsTheSpaceLeft) {
    const struct {
        int page;
        int flag;
        std::string message;  // empty: the page says nothing
        std::optional<WindowId> open;
    } cases[] = {
        {0, 1, "Your elegant, exquisite company home page has been made! You have 14.75 MB left!",
         std::nullopt},
        {1, 2, "", WindowId::FrmAdvertise},
        {2, 3,
         "Gripes, questions, or comments? Contact  Tarnwick  using our contact page! You have 14.75 MB left!",
         std::nullopt},
        {3, 4, "", WindowId::FrmAffiliate},
        {4, 5, "You've just made a FAQ page! You have 14.75 MB left!", std::nullopt},
        {5, 6,
         "Your company's history has been unfolded as your company info page was added! You have 14.75 MB "
         "left!",
         std::nullopt},
    };
    for (const auto& c : cases) {
        GameState s = siteWithSpace(15);
        ScriptedDialogs dialogs;
        const auto result = make(s, dialogs, c.page);
        EXPECT_EQ(result.after, WindowAfter::Close) << c.page;
        EXPECT_EQ(result.open, c.open) << c.page;
        // Each page takes 0.25 MB except advertising, which takes 0.5, so 15 leaves 14.75 or 14.5.
        EXPECT_EQ(s.webSpaceMB, c.page == 1 ? 14.5 : 14.75) << c.page;
        // Page n sets flag n + 1 and no other.
        for (int flag = 1; flag <= 6; ++flag) EXPECT_EQ(s.webPageFlag[flag], flag == c.flag) << c.page;
        const std::vector<std::string> expected =
            c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
        // Advertising and affiliate pages open their window instead of showing a message; the
        // contact message keeps the spaces around the company name.
        EXPECT_EQ(dialogs.texts(), expected) << c.page;
    }
}

TEST(WebPages, RoomMustBeStrictlyGreaterThanThePage) {
    // Free space must exceed the page's size. 0.25 refuses a 0.25 MB page and 0.26 admits it, 0.5
    // refuses advertising and product pages, and no space refuses any page.
    const struct {
        int page;
        double space;
        bool made;
        std::string noRoom;
    } cases[] = {
        {0, 0.25, false, "You don't have room for a home page."},
        {0, 0.26, true, ""},
        {1, 0.5, false, "You don't have room for an advertising info page."},
        {1, 0.75, true, ""},
        {2, 0.25, false, "You don't have room for a contact page."},
        {3, 0.25, false, "You don't have room for an affiliate page."},
        {4, 0.25, false, "You don't have room for a FAQ page."},
        {5, 0.25, false, "You don't have room for a company info page."},
        {5, 0.5, true, ""},
        {6, 0.5, false, "Sorry, you don't have enough room for this page."},
        {6, 0.75, true, ""},
        {7, 0, false, "Sorry, you don't have enough room for this page."},
    };
    for (const auto& c : cases) {
        GameState s = siteWithSpace(c.space);
        // A sales mood is set so the refusal can be shown to leave it, along with space, flags and
        // demand, as it was.
        s.salesMood = "almost";
        ScriptedDialogs dialogs;
        const auto result = make(s, dialogs, c.page);
        if (c.made) {
            EXPECT_EQ(result.after, WindowAfter::Close) << c.page << " at " << c.space;
            EXPECT_LT(s.webSpaceMB, c.space);
            continue;
        }
        EXPECT_EQ(result.after, WindowAfter::Stay) << c.page << " at " << c.space;
        EXPECT_FALSE(result.open.has_value());
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.noRoom});
        EXPECT_EQ(s.webSpaceMB, c.space);
        EXPECT_EQ(s.webPageFlag, (std::array<bool, 7>{}));
        EXPECT_EQ(s.salesMood, "almost");
        EXPECT_EQ(s.projDemand[2], 400);
    }
}

TEST(WebPages, ContactPageEndsTheSalesBoost) {
    GameState s = siteWithSpace(1);
    s.salesMood = "almost";
    ScriptedDialogs dialogs;
    make(s, dialogs, 2);
    EXPECT_EQ(s.salesMood, "");
}

TEST(WebPages, ProductPageRaisesDemandByAQuarterEachTime) {
    GameState s = siteWithSpace(15);
    ScriptedDialogs dialogs;
    // The first product page entry is slot 2: demand 400 times 1.25 is 500, then 625, and each of
    // these pages takes 0.5 MB.
    make(s, dialogs, 6);
    EXPECT_EQ(s.projDemand[2], 500);
    EXPECT_EQ(s.webSpaceMB, 14.5);
    // The message names the product as it is held, spaces and all.
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{
                                   "You have made a web page for   Ledgerly . This page will boost sales by "
                                   "10%! You have 14.5 MB left!"});
    make(s, dialogs, 6);
    EXPECT_EQ(s.projDemand[2], 625);
    EXPECT_EQ(s.webSpaceMB, 14);
    EXPECT_EQ(s.projDemand[5], 30);
}

TEST(WebPages, HomePageThenProductPage) {
    GameState s = siteWithSpace(15);
    ScriptedDialogs dialogs;
    make(s, dialogs, 0);
    make(s, dialogs, 7);
    // 15 less 0.25 for the home page and 0.5 for slot 5's page leaves 14.25.
    EXPECT_EQ(s.webSpaceMB, 14.25);
    EXPECT_EQ(
        dialogs.texts().back(),
        "You have made a web page for Tallyho. This page will boost sales by 10%! You have 14.25 MB left!");
}

TEST(WebPages, RepeatedPagesTakeRoomAgain) {
    GameState s = siteWithSpace(1);
    ScriptedDialogs dialogs;
    // Each FAQ page takes 0.25 again, so three leave 0.25 of the 1 MB, and a fourth is refused
    // because the room is not greater than the page.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(make(s, dialogs, 4).after, WindowAfter::Close);
    EXPECT_EQ(s.webSpaceMB, 0.25);
    EXPECT_EQ(make(s, dialogs, 4).after, WindowAfter::Stay);
    EXPECT_EQ(dialogs.texts().back(), "You don't have room for a FAQ page.");
}

TEST(WebPages, SmallStartAdvertisingThenHomePage) {
    GameState s;
    ScriptedDialogs dialogs;
    signUpForWeb(s, dialogs, 3);
    // SmallStart gives 30 MB. Clearing the thanks leaves only the home page's message, since
    // advertising opens a window and says nothing.
    dialogs.clear();
    EXPECT_EQ(make(s, dialogs, 1).open, WindowId::FrmAdvertise);
    make(s, dialogs, 0);
    // 30 less 0.5 for advertising and 0.25 for the home page is 29.25.
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{
                  "Your elegant, exquisite company home page has been made! You have 29.25 MB left!"});
}

TEST(WebDemos, DemoAddsFiveHundredAndTakesNoRoom) {
    GameState s = siteWithSpace(15);
    ScriptedDialogs dialogs;
    // Demo index 1 is slot 5: 30 becomes 530, while the space and slot 2 stay as they were.
    const auto result = make(s, dialogs, std::nullopt, 1);
    EXPECT_EQ(result.after, WindowAfter::Close);
    EXPECT_EQ(s.projDemand[5], 530);
    EXPECT_EQ(s.projDemand[2], 400);
    EXPECT_EQ(s.webSpaceMB, 15);
    EXPECT_TRUE(dialogs.texts().empty());
}

TEST(WebDemos, DemoNeedsTheAccountsExeSupport) {
    const struct { std::optional<int> demo; } cases[] = {{1}, {std::nullopt}};
    for (const auto& c : cases) {
        GameState s = siteWithSpace(15);
        // Clearing hasWebAccount alone, with space still there, is enough to refuse the demo; the
        // window closes whether or not a demo was picked.
        s.hasWebAccount = false;
        ScriptedDialogs dialogs;
        EXPECT_EQ(make(s, dialogs, std::nullopt, c.demo).after, WindowAfter::Close);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"You do not have EXE support for a demo."});
        EXPECT_EQ(s.projDemand[5], 30);
    }
}

TEST(WebDemos, DemoStaysMadeWhenThePageDoesNotFit) {
    GameState s = siteWithSpace(0.25);
    ScriptedDialogs dialogs;
    // The demo is made before the home page is refused for want of room, and the refusal does not
    // undo it, so each try adds 500: 400, then 900, then 1400.
    EXPECT_EQ(make(s, dialogs, 0, 0).after, WindowAfter::Stay);
    EXPECT_EQ(s.projDemand[2], 900);
    EXPECT_EQ(make(s, dialogs, 0, 0).after, WindowAfter::Stay);
    EXPECT_EQ(s.projDemand[2], 1400);
}

TEST(WebDemos, BeforeAnyAccountDoneOnlySaysThereIsNoExeSupport) {
    GameState s;
    ScriptedDialogs dialogs;
    // A fresh state with nothing chosen still closes with the EXE message, so the account check
    // comes first.
    const auto result = make(s, dialogs, std::nullopt, std::nullopt);
    EXPECT_EQ(result.after, WindowAfter::Close);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"You do not have EXE support for a demo."});
}
