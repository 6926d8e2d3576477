/*
 * Builds the page and demo lists of the web products window and carries out the player's order.
 * The page list always begins with the six entries of kCompanyPageKinds, so a slotless position
 * below kCompanyPages is a CompanyPage value; product entries follow with their project slots.
 * makeWebProducts makes the chosen demo first and then the chosen page. Either may change a
 * project's demand; a page also spends web space, and a company page sets a page flag. It reports
 * whether the window closes and which window opens next.
 */
#include "sales/web_pages.h"

#include <string_view>

#include "state/numbers.h"

namespace quarnel {

namespace {

// The room, in MB, that a page takes from the web space: a quarter for most company pages, a half
// for the advertising page and for each product page.
constexpr double kQuarterMB = 0.25;
constexpr double kHalfMB = 0.5;
// Added to a project's demand for each demo, so a demo made twice adds 1000.
constexpr double kDemoDemand = 500;
// Multiplies the project's demand; for example, a demand of 400 becomes 500.
constexpr double kProductPageBoost = 1.25;

// One company page: its list text, the MB it takes, the message when it does not fit, and the
// window opened once it is made.
struct CompanyPageKind {
    std::string_view text;
    double room;
    int flag;                    // the page flag it sets, 1 to 6
    std::string_view madeStart;  // the message before " You have <space> MB left!"; empty: none
    std::string_view noRoom;
    std::optional<WindowId> open;
};

// The contact page's message names the company, so it is written where it is made.
constexpr CompanyPageKind kCompanyPageKinds[kCompanyPages] = {
    {"Make Home Page", kQuarterMB, 1, "Your elegant, exquisite company home page has been made!",
     "You don't have room for a home page.", std::nullopt},
    {"Make Advertising Page", kHalfMB, 2, "", "You don't have room for an advertising info page.",
     WindowId::FrmAdvertise},
    {"Make Contact Us Page", kQuarterMB, 3, "", "You don't have room for a contact page.", std::nullopt},
    {"Make Affiliate Page", kQuarterMB, 4, "", "You don't have room for an affiliate page.",
     WindowId::FrmAffiliate},
    {"Make FAQ Or Help Page", kQuarterMB, 5, "You've just made a FAQ page!",
     "You don't have room for a FAQ page.", std::nullopt},
    {"Make Company Info Page", kQuarterMB, 6,
     "Your company's history has been unfolded as your company info page was added!",
     "You don't have room for a company info page.", std::nullopt},
};

constexpr std::string_view kNoRoomForProductPage = "Sorry, you don't have enough room for this page.";

// Called after the room has been taken, so it reports what remains.
std::string spaceLeft(const GameState& state) {
    return " You have " + plainNumber(state.webSpaceMB) + " MB left!";
}

// Accepts only slots from 0 to kProjectSlots - 1.
bool validSlot(const std::optional<int>& slot) {
    return slot && *slot >= 0 && *slot < kProjectSlots;
}

const WebListEntry* entryAt(const std::vector<WebListEntry>& list, std::optional<int> position) {
    if (!position || *position < 0 || *position >= static_cast<int>(list.size())) return nullptr;
    return &list[*position];
}

// The account is checked before the demo is looked at, so without one the message appears even
// when no demo was chosen. A demo takes no web space.
void makeDemo(GameState& state, Dialogs& dialogs, const WebListEntry* demo) {
    if (!state.hasWebAccount) {
        dialogs.message(kNoExeSupport);
        return;
    }
    if (demo && validSlot(demo->slot)) state.projDemand[*demo->slot] += kDemoDemand;
}

WebProductsResult makeCompanyPage(GameState& state, Dialogs& dialogs, CompanyPage page) {
    // The caller passes only positions 0 to 5, which index the six kinds directly.
    const CompanyPageKind& kind = kCompanyPageKinds[static_cast<int>(page)];
    // A page needs more room than it takes: one that would fill the space exactly does not fit.
    if (!(state.webSpaceMB > kind.room)) {
        dialogs.message(std::string(kind.noRoom));
        return {WindowAfter::Stay, std::nullopt};
    }
    state.webSpaceMB -= kind.room;
    // Flags run from 1 to 6, one per kind, in the order of the list.
    state.webPageFlag[kind.flag] = true;
    if (page == CompanyPage::ContactUs) {
        // Making the contact page also empties salesMood.
        state.salesMood.clear();
        dialogs.message("Gripes, questions, or comments? Contact " + state.options.companyName +
                        " using our contact page!" + spaceLeft(state));
    } else if (!kind.madeStart.empty()) {
        dialogs.message(std::string(kind.madeStart) + spaceLeft(state));
    }
    // The window closes, and for the advertising and affiliate pages kind.open names the window to
    // show next.
    return {WindowAfter::Close, kind.open};
}

WebProductsResult makeProductPage(GameState& state, Dialogs& dialogs, int slot) {
    // As with company pages, the room must be strictly more than 0.5 MB: at 0.75 MB the page is
    // made and 0.25 MB remains, but at exactly 0.5 MB it is refused.
    if (!(state.webSpaceMB > kHalfMB)) {
        dialogs.message(std::string(kNoRoomForProductPage));
        return {WindowAfter::Stay, std::nullopt};
    }
    state.webSpaceMB -= kHalfMB;
    state.projDemand[slot] *= kProductPageBoost;
    dialogs.message("You have made a web page for " + state.projName[slot] +
                    ". This page will boost sales by 10%!" + spaceLeft(state));
    return {WindowAfter::Close, std::nullopt};
}

}  // namespace

// Slots with an empty name are skipped; the others keep their slot number, so list positions and
// slots can differ.
WebProductsLists webProductsLists(const GameState& state) {
    WebProductsLists lists;
    if (!state.hasWebSpace) return lists;
    for (const auto& kind : kCompanyPageKinds) lists.pages.push_back({std::string(kind.text), std::nullopt});
    for (int i = 0; i < kProjectSlots; ++i) {
        if (state.projName[i].empty()) continue;
        const std::string name = trimmed(state.projName[i]);
        lists.pages.push_back({"Make Page For " + name, i});
        lists.demos.push_back({"Make Demo For " + name + " (requires EXE support)", i});
    }
    return lists;
}

WebProductsResult makeWebProducts(GameState& state, Dialogs& dialogs, const WebProductsLists& lists,
                                  const WebProductsOrder& order) {
    // The demo comes first and is kept whatever happens to the page.
    makeDemo(state, dialogs, entryAt(lists.demos, order.demo));

    const WebListEntry* page = entryAt(lists.pages, order.page);
    // With no page chosen, the default result closes the window.
    if (!page) return {};
    if (validSlot(page->slot)) return makeProductPage(state, dialogs, *page->slot);
    // A slot out of range, or a slotless entry past the six company pages, leads to the default
    // result and changes nothing.
    if (page->slot || *order.page >= kCompanyPages) return {};
    // The company pages lead the list, so the list position is the CompanyPage value.
    return makeCompanyPage(state, dialogs, static_cast<CompanyPage>(*order.page));
}

}  // namespace quarnel
