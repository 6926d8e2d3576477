/*
 * Turns the game state into rows of display text for the Products window: productRows walks the
 * project slots and listingRows the shareware slots, each skipping slots not in use and keeping
 * slot order.
 */
#include "core/products_overview.h"

#include "sales/distribution.h"
#include "state/numbers.h"

namespace quarnel {

namespace {

std::string productState(const GameState& s, int slot) {
    const double done = s.projDoneDay[slot].num();
    // A finish day still ahead of the current day means the product is still being made; on the
    // finish day itself it already counts as made.
    if (s.currentDay < done) return "being made, ready on day " + plainNumber(done);
    return "made on day " + plainNumber(done);
}

// The site's own name, without its tagline.
std::string siteName(const Maybe& position) {
    const auto& sites = distributionSites(DistributionMethod::Shareware);
    const double at = position.num();
    // An empty or out-of-range site position gives an empty site name instead of indexing past the
    // list.
    if (position.empty() || at < 0 || at >= static_cast<double>(sites.size())) return "";
    const std::string& entry = sites[static_cast<std::size_t>(at)];
    // With no " -" in the entry, find returns npos and the whole entry is kept.
    return entry.substr(0, entry.find(" -"));
}

}  // namespace

std::vector<ProductRow> productRows(const GameState& s) {
    std::vector<ProductRow> rows;
    for (int i = 0; i < kProjectSlots; ++i) {
        if (s.projDoneDay[i].empty() || s.projName[i].empty()) continue;
        rows.push_back({s.projName[i], s.projKind[i], productState(s, i), s.projQuality[i].text(),
                        plainNumber(s.projDemand[i]), s.projDemo[i].num() == 1 ? "yes" : "no"});
    }
    return rows;
}

std::vector<ListingRow> listingRows(const GameState& s) {
    std::vector<ListingRow> rows;
    for (int i = 0; i < kSharewareSlots; ++i) {
        if (s.swName[i].empty()) continue;
        // A listing started on day 40 counts as first month through day 69 and stops on day 70.
        const bool firstMonth = s.swStartDay[i] + 30.0 > s.currentDay;
        rows.push_back({s.swName[i], siteName(s.swSite[i]), moneyText(s.swPrice[i]), s.swRating[i].text(),
                        s.swSold[i].text(),
                        "day " + plainNumber(s.swStartDay[i]) + (firstMonth ? ", first month" : "")});
    }
    return rows;
}

}  // namespace quarnel
