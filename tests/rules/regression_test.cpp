// A whole game played through the rules by a scripted player with a fixed
// seed. Its transcript (every box, the statement log and the final figures) is
// compared with the stored one in tests/data/whole_game_expected.txt. A change
// that alters the transcript must say why in its commit; to store a new one,
// run the test with QUARNEL_STORE_TRANSCRIPT=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/clock.h"
#include "products/creation.h"
#include "products/software_shop.h"
#include "sales/advertising.h"
#include "sales/affiliates.h"
#include "sales/campaigns.h"
#include "sales/distribution.h"
#include "sales/web_account.h"
#include "sales/web_pages.h"
#include "staff/firing.h"
#include "staff/hiring.h"
#include "staff/learning.h"
#include "staff/offices.h"
#include "staff/orders.h"
#include "state/numbers.h"
#include "state/save_game.h"

using namespace quarnel;

namespace {

// A player who says yes to everything; every box goes into the transcript.
class AgreeablePlayer : public Dialogs {
public:
    using Dialogs::ask;
    using Dialogs::message;

    explicit AgreeablePlayer(std::ostringstream& transcript) : out_(transcript) {}
    void message(const std::string& text, MessageIcon, const std::string& title) override {
        out_ << "box [" << title << "] " << text << "\n";
    }
    bool ask(const std::string& text, QuestionButtons, MessageIcon, const std::string& title) override {
        out_ << "ask [" << title << "] " << text << " -> yes\n";
        return true;
    }
    std::optional<std::string> input(const std::string& prompt, const std::string&,
                                     const std::string&) override {
        out_ << "input " << prompt << " -> cancelled\n";
        return std::nullopt;
    }

private:
    std::ostringstream& out_;
};

struct Game {
    GameState state;
    SystemRandom random{20261213};
    std::ostringstream transcript;
    AgreeablePlayer player{transcript};

    Game() {
        state.cash.set(250000);
        state.softtDiscValue = 260000;
        state.freinerValue = 260000;
    }

    void day() {
        const TickOutcome outcome = tick(state, random);
        if (outcome.showEndOfGame) transcript << "day " << state.currentDay << ": verdict window\n";
        Dialogs& boxes = player;
        for (const std::string& text : outcome.messages) boxes.message(text);
    }

    // Makes a product alone (an office database program unless told) and closes the window.
    std::optional<int> make(const std::string& name, int complexity, int category = 0, int type = 0) {
        CreationOrder order;
        order.window = CreationWindow::CreateSoftware;
        order.category = category;
        order.type = type;
        order.complexity = complexity;
        order.name = name;
        const MakeResult result = makeProduct(state, player, random, order);
        std::optional<int> filled = result.slot;
        closeCreation(state, filled);
        return result.slot;
    }

    void distributeFirst(DistributionMethod method, const std::string& price) {
        const auto entries = distributableProducts(state);
        ASSERT_FALSE(entries.empty());
        DistributionChoice choice;
        choice.method = method;
        choice.product = 0;
        choice.sitePosition = 1;
        choice.siteEntry = distributionSites(method)[1];
        choice.priceText = price;
        distribute(state, player, entries, choice);
    }

    // Makes the page and the demo at these positions of the web products lists,
    // then works the window the page leads to: top banners at a CPM of 1,
    // affiliates paid 2 cents a click.
    void makeWebProduct(std::optional<int> page, std::optional<int> demo = std::nullopt) {
        const WebProductsLists lists = webProductsLists(state);
        const WebProductsResult made = makeWebProducts(state, player, lists, {page, demo});
        if (made.open == WindowId::FrmAdvertise) {
            AdvertisingOrder order;
            order.placement[0] = 0;
            order.cpmText[0] = "1";
            seekAdvertisers(state, player, random, order);
        }
        if (made.open == WindowId::FrmAffiliate)
            findAffiliates(state, player, random, {AffiliatePay::PerClick, "0.02", ""});
    }

    // Buys a campaign for the first product in the list, as the window would:
    // the cost is drawn when the specific is chosen.
    void marketFirst(CampaignChoice choice) {
        const auto products = marketableProducts(state);
        ASSERT_FALSE(products.empty());
        const double cost = drawCampaignCost(*campaignOffer(choice), random);
        buyCampaign(state, player, random, {products[0].campaignSlot, choice, cost});
    }

    void buyOffices(int great, int worst) {
        OfficeOrder order;
        order[static_cast<int>(OfficeKind::Great)] = {true, std::to_string(great)};
        order[static_cast<int>(OfficeKind::Worst)] = {true, std::to_string(worst)};
        quarnel::buyOffices(state, player, order);
    }

    void hire(StaffRole role, const std::string& count, OfficeKind office) {
        quarnel::hire(state, player, random, role, {count, office});
        transcript << "day " << state.currentDay << ": salaries " << state.totalSalaries.text() << "\n";
    }

    void fireSome() {
        FireOrder order;
        order.people = {1, 0, 0, 1, 0, 2, 0};  // a programmer, the marketer, both receptionists
        fire(state, player, random, order);
        transcript << "day " << state.currentDay << ": salaries " << state.totalSalaries.text() << "\n";
    }

    bool finished(int slot) const {
        return !state.projDoneDay[slot].empty() && state.currentDay >= state.projDoneDay[slot].num();
    }
};

std::string storedTranscript() {
    std::ifstream in(QUARNEL_TEST_DATA_DIR "/whole_game_expected.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Saves the game to text and opens it again in place of the one being played.
void saveAndReopen(GameState& state) {
    const std::string text = saveGameText({state, 1500, true});
    resetForNewGame(state);
    const SaveReadResult back = readSaveGameText(text);
    ASSERT_TRUE(back.game.has_value()) << back.fault;
    restoreState(state, back.game->state);
}

// Plays the scripted game; with reopenOnDay set, the game is saved and opened
// again at the end of that day.
std::string playScriptedGame(std::optional<int> reopenOnDay = std::nullopt) {
    Game g;
    buySoftware(g.state, g.player, ToolLine::Programming, 1);
    const auto first = g.make("Ledgerly", 1);
    if (!first) {
        ADD_FAILURE() << "the first product was not made";
        return "";
    }
    std::optional<int> second;
    std::optional<int> learned;

    bool firstListed = false;
    bool secondSold = false;
    bool learnedSold = false;
    while (g.state.currentDay < 400) {
        g.day();
        if (!firstListed && g.finished(*first)) {
            g.distributeFirst(DistributionMethod::Shareware, "15");
            firstListed = true;
        }
        if (g.state.currentDay == 5) {
            g.buyOffices(2, 3);
            g.hire(StaffRole::Programmer, "2", OfficeKind::Great);
            g.hire(StaffRole::Marketer, "1", OfficeKind::Worst);
            g.hire(StaffRole::Receptionist, "2", OfficeKind::Worst);
        }
        if (g.state.currentDay == 10) {
            signUpForWeb(g.state, g.player, 3);  // SmallStart
            g.makeWebProduct(0);                 // home page
            g.makeWebProduct(1);                 // advertising page
            g.makeWebProduct(6, 0);              // Ledgerly's page and demo
        }
        if (g.state.currentDay == 50) g.marketFirst({CampaignMethod::WebButtons, 2});
        if (g.state.currentDay == 60) train(g.state, g.player);
        if (g.state.currentDay == 100) second = g.make("Tallyho", 2);
        if (g.state.currentDay == 120) g.makeWebProduct(3);               // affiliate page
        if (g.state.currentDay == 125) takeCourse(g.state, g.player, 6);  // movie players
        if (g.state.currentDay == 200) g.makeWebProduct(1);               // advertising sought again
        if (g.state.currentDay == 300) g.fireSome();
        if (second && !secondSold && g.finished(*second)) {
            g.distributeFirst(DistributionMethod::Adware, "");
            secondSold = true;
            learned = g.make("Reelz", 1, 3, 5);  // the movie player learned meanwhile
        }
        if (learned && !learnedSold && g.finished(*learned)) {
            g.distributeFirst(DistributionMethod::Adware, "");
            learnedSold = true;
        }
        if (reopenOnDay && g.state.currentDay == *reopenOnDay) saveAndReopen(g.state);
    }
    EXPECT_TRUE(firstListed);
    EXPECT_TRUE(secondSold);
    EXPECT_TRUE(learnedSold);
    EXPECT_TRUE(g.state.learnedProduct[6]);
    EXPECT_EQ(g.state.trainingLevel.num(), 1);
    EXPECT_EQ(g.state.programmers, 1);
    EXPECT_EQ(g.state.marketers, 0);
    EXPECT_EQ(g.state.receptionists, 0);

    std::ostringstream& out = g.transcript;
    out << "--- statement\n" << g.state.statementText.text();
    out << "--- figures\n";
    out << "day " << plainNumber(g.state.currentDay) << "\n";
    out << "staff " << g.state.programmers << " programmer(s), salaries " << g.state.totalSalaries.text()
        << ", offices " << g.state.officesGreat << " great and " << g.state.officesWorst << " worst\n";
    out << "cash " << plainNumber(g.state.cash.value()) << "\n";
    out << "web space " << plainNumber(g.state.webSpaceMB) << " MB, monthly costs "
        << g.state.monthlyCosts.text() << ", site revenue " << g.state.siteAdRevenue.text() << "\n";
    out << "demand of slot 0 " << plainNumber(g.state.projDemand[0]) << "\n";
    out << "SofttDisc " << plainNumber(g.state.softtDiscValue) << " at " << g.state.softtDiscStockPrice.text()
        << "\n";
    out << "Zudodez Erer " << plainNumber(g.state.freinerValue) << " at " << g.state.freinerStockPrice.text()
        << "\n";
    return out.str();
}

}  // namespace

TEST(WholeGameRegression, ScriptedPlayerWithFixedSeed) {
    const std::string transcript = playScriptedGame();
    if (std::getenv("QUARNEL_STORE_TRANSCRIPT")) {
        std::ofstream(QUARNEL_TEST_DATA_DIR "/whole_game_expected.txt", std::ios::binary) << transcript;
        GTEST_SKIP() << "transcript stored";
    }
    EXPECT_EQ(transcript, storedTranscript());
}

// A game saved and opened again carries on exactly: mid-month, with both
// products on sale and campaigns running.
TEST(WholeGameRegression, SavedAndReopenedMidwayGivesTheSameTranscript) {
    for (int day : {1, 135, 200, 311}) EXPECT_EQ(playScriptedGame(day), storedTranscript()) << "day " << day;
}
