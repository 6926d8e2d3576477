/*
 * Holds the rules for selling ad space on the company's site. A table for each space kind gives
 * the placement texts, the CPM divisors and the messages. fairCpm divides the visitors by 100,
 * then by the placement's divisor. seekAdvertisers needs the home page flag, takes the first space
 * with a choice, and parses only that space's CPM text. A price above the fair price is refused, a
 * price from half the fair price up to it draws a random number of advertisers, and a lower price
 * gets that kind's too-low text.
 */
#include "sales/advertising.h"

#include "state/numbers.h"

namespace quarnel {

namespace {

struct AdSpaceKind {
    std::array<std::string_view, kAdPlacements> placements;
    // Example: with 1,200 visitors and a bottom banner (divisor 4), the fair CPM is (1200 / 100) /
    // 4 = 3.
    std::array<double, kAdPlacements> divisors;  // (visitors / 100) / divisor is the fair CPM
    std::string_view foundText;                  // follows the number of advertisers found
    std::string_view tooLowText;
};

// The table is indexed by casting AdSpace, so the entries must stay in the enum's order.
constexpr AdSpaceKind kAdSpaceKinds[kAdSpaces] = {
    {{"Add Banner Placement - Top", "Add Banner Placement - Bottom", "Add Banner Placement - Top And Bottom"},
     {2, 4, 1},
     " advertisers were found for banners. Press OK to accept these amount of advertisers.",
     "No advertisers were found as they did not have condience in your site. Try setting the cpm to make "
     "more "
     "money."},
    {{"Add Small Banner - Top", "Add Small Banner - Bottom", "Add Small Banner - Fit Anywhere"},
     {3, 6, 8},
     " advertisers were found for small banners. Press OK to accept these amount of advertisers.",
     "No advertisers were found as they did not have condience in your site. Try rasing the cpm to to build "
     "confidence."},
    {{"Add Small Button - Top", "Add Small Button - Bottom", "Add Small Button - Fit Anywhere"},
     {6, 9, 10},
     " advertisers were found for small buttons. Press OK to accept these amount of advertisers.",
     "No advertisers were found as they did not have condience in your site. Try rasing the cpm to to build "
     "confidence."},
};

const AdSpaceKind& kindOf(AdSpace space) {
    return kAdSpaceKinds[static_cast<int>(space)];
}

bool validPosition(std::optional<int> position) {
    // Rejects nothing and any position outside 0 to 2, so the divisors array is never indexed out
    // of range.
    return position && *position >= 0 && *position < kAdPlacements;
}

}  // namespace

const std::array<std::string_view, kAdPlacements>& adPlacements(AdSpace space) {
    return kindOf(space).placements;
}

double fairCpm(std::optional<AdPlacement> placement, double siteVisitors) {
    if (!placement || !validPosition(placement->position)) return 0;
    const double hundreds = wholeDivide(siteVisitors, 100);
    return wholeDivide(hundreds, kindOf(placement->space).divisors[placement->position]);
}

std::optional<AdPlacement> searchedPlacement(const AdvertisingOrder& order) {
    // Spaces are tried in enum order, and the first valid choice wins. Choices in later lists are
    // ignored.
    for (int space = 0; space < kAdSpaces; ++space)
        if (validPosition(order.placement[space]))
            return AdPlacement{static_cast<AdSpace>(space), *order.placement[space]};
    return std::nullopt;
}

AdvertisingResult seekAdvertisers(GameState& state, Dialogs& dialogs, Random& random,
                                  const AdvertisingOrder& order) {
    if (!state.webPageFlag[1]) {
        dialogs.message(kNeedHomePage);
        return {WindowAfter::Stay, std::nullopt};
    }
    // Without any placement the banner's price is weighed against a fair price of 0.
    const auto placement = searchedPlacement(order);
    const AdSpace space = placement ? placement->space : AdSpace::Banner;
    // Only the searched space's field is parsed. A bad number in another field raises no message.
    const auto cpm = parseNumber(order.cpmText[static_cast<int>(space)]);
    if (!cpm) {
        dialogs.message(kCpmNotANumber, MessageIcon::Warning);
        return {WindowAfter::Stay, std::nullopt};
    }

    const double fair = fairCpm(placement, state.siteVisitors.num());
    // From here on, every outcome closes the window.
    AdvertisingResult result{WindowAfter::Close, std::nullopt};
    // Example: with a fair price of 6 and half of it 3, a price of 7 is too high, any price from 3
    // to 6 finds advertisers, and 2 is too low.
    if (*cpm > fair) {
        dialogs.message(kCpmTooHigh, MessageIcon::Warning);
    } else if (*cpm >= wholeDivide(fair, 2)) {
        // The count is the floor of a random draw times twice the marketing skill.
        const int count = static_cast<int>(intFloor(random.next() * 2 * state.options.marketingSkill));
        // The count is recorded before the question, so it is returned even if the player cancels
        // and no revenue is set.
        result.advertiserCount = count;
        if (dialogs.ask(std::to_string(count) + std::string(kindOf(space).foundText),
                        QuestionButtons::OkCancel))
            state.siteAdRevenue = count * *cpm;  // replaces the revenue of any earlier search
    } else {
        dialogs.message(std::string(kindOf(space).tooLowText), MessageIcon::Warning);
    }
    // Set after any of the three outcomes, but not when the home page is missing or the price is
    // not a number.
    state.webPageFlag[2] = true;
    return result;
}

}  // namespace quarnel
