/*
 * Lists the distribution methods and their sites, finds finished products ready to distribute, and
 * carries out distribution by each method. distributableProducts builds entries from slots with a
 * non-blank name and a done day already reached. distribute checks that the chosen entry still
 * matches its slot, then dispatches by method. Each completed distribution clears the slot's done
 * day, which drops the product from later lists. Adware pays cash at once, shareware fills a
 * listing slot, an accepted retail offer pays per copy, and freeware and public domain pay
 * nothing.
 */
#include "sales/distribution.h"

#include <cstdint>
#include <limits>

#include "state/numbers.h"

namespace quarnel {

// The array is a function-local static, so every call returns the same five names.
const std::array<std::string, kDistributionMethods>& distributionMethodNames() {
    static const std::array<std::string, kDistributionMethods> names = {
        "Adware", "Freeware", "Shareware", "Sell It In A Store", "Public Domain"};
    return names;
}

// Every method has exactly five sites, held in statics built on first call.
const std::array<std::string, 5>& distributionSites(DistributionMethod method) {
    static const std::array<std::string, 5> adware = {
        "www.adwarevault.zv - Infinite Adware",           "www.adloop.zv -Adware Forever!",
        "www.starads.zv - The 5 Star Source For Adware!", "www.adheap.zv - Large Amounts Of Quality Adware!",
        "www.massads.zv - Adware For The Masses!",
    };
    static const std::array<std::string, 5> freeware = {
        "www.freebin.zv - Your Freeware Source!",
        "www.mayorsfree.zv - Voted #1 By Zevuvuva Veva's Mayor",
        "www.freestars.zv - The 5 Star Source For Free Software!",
        "www.dlcorner.zv - Computer Downloads!",
        "www.freeformasses.zv - FREE Software For The Masses!",
    };
    static const std::array<std::string, 5> shareware = {
        "www.sharelong.zv - Shareware Forever...",
        "www.busyshare.zv - Visited By Over 500 People A Day!",
        "www.regshare.zv - Shareware Site That Includes Registration!",
        "www.massshare.zv - Shareware For The Masses!",
        "www.nutshare.zv - Shareware For Computer NUTS!",
    };
    static const std::array<std::string, 5> stores = {
        "SoftMart International Inc. - Your #1 Source For Software!",
        "Future Shops Co. - The Future Is Here!",
        "www.retailcrate.zv - Sells Retail Software At Great Prices!",
        "Software Superstore 3000 - Retail Software, Your Prices.",
        "Circut Soft - Your #1 Retail Store For Computer Stuff!",
    };
    static const std::array<std::string, 5> publicDomain = {
        "www.pdsource.zv - Public Domain Software Source",
        "www.vevapd.zv - A Site From Zevuvuva Veva STRICTLY For Public Domain Software",
        "www.pdhaven.zv - Public Domain Haven!",
        "www.masspd.zv - Public Domain For The Masses!",
        "www.pd4you.zv - Public Domain Software For YOU!",
    };
    switch (method) {
        case DistributionMethod::Adware: return adware;
        case DistributionMethod::Freeware: return freeware;
        case DistributionMethod::Shareware: return shareware;
        case DistributionMethod::Retail: return stores;
        case DistributionMethod::PublicDomain: return publicDomain;
    }
    // A value outside the enum gets the adware sites.
    return adware;
}

// Only Retail returns true.
bool boxAllowed(DistributionMethod method) {
    return method == DistributionMethod::Retail;
}

// A quality up to 10 is the rating itself. A higher one is rounded and whole-divided by 2, so 20
// rates 10.
double productRating(const Maybe& quality) {
    const double q = quality.num();
    if (q <= 10) return q;
    return wholeDivide(roundHalfEven(q), 2);
}

std::vector<DistributionEntry> distributableProducts(const GameState& state) {
    std::vector<DistributionEntry> entries;
    for (int i = 0; i < kProjectSlots; ++i) {
        // A product is skipped when its name is blank after trimming, it has no done day, or its
        // done day is still in the future.
        if (trimmed(state.projName[i]).empty()) continue;
        if (state.projDoneDay[i].empty()) continue;
        if (state.currentDay < state.projDoneDay[i].num()) continue;
        entries.push_back({i, state.projName[i], productRating(state.projQuality[i]), state.projDemand[i]});
    }
    return entries;
}

// Text that is not a number, or is negative, is refused; 0 is allowed.
std::optional<double> distributionPrice(const std::string& priceText) {
    const auto price = parseNumber(priceText);
    if (!price || *price < 0) return std::nullopt;
    return price;
}

// For example, skill 2, rating 8 and demand 10 give 2 x (8000 + 5 x 150) = 17500.
double adwareAmount(int marketingSkill, double rating, double demand) {
    return marketingSkill * (rating * 1000 + wholeDivide(roundHalfEven(demand), 2) * 150);
}

namespace {

// A distributed product leaves the list for good; its slot is free for the next product.
void clearProduct(GameState& state, const DistributionEntry& entry) {
    // Only the done day is cleared; the name stays, so the slot still appears in
    // marketableProducts.
    state.projDoneDay[entry.entrySlot].clear();
}

// The chosen product, as long as its slot still holds it finished and undistributed.
const DistributionEntry* chosenProduct(const GameState& state, const std::vector<DistributionEntry>& entries,
                                       const DistributionChoice& choice) {
    // The slot must still have a done day and the same name. This rejects an entry whose product
    // was already distributed or replaced since the list was built.
    if (!choice.product || *choice.product < 0 || *choice.product >= static_cast<int>(entries.size()))
        return nullptr;
    const DistributionEntry& entry = entries[*choice.product];
    if (entry.entrySlot < 0 || entry.entrySlot >= kProjectSlots) return nullptr;
    if (state.projDoneDay[entry.entrySlot].empty() || state.projName[entry.entrySlot] != entry.entryName)
        return nullptr;
    return &entry;
}

// This warning keeps the window open.
WindowAfter error(Dialogs& dialogs) {
    dialogs.message(kDistributionError, MessageIcon::Warning);
    return WindowAfter::Stay;
}

WindowAfter adware(GameState& state, Dialogs& dialogs, const DistributionEntry& entry) {
    const double amount = adwareAmount(state.options.marketingSkill, entry.entryRating, entry.entryDemand);
    // Saying no leaves cash and the product unchanged.
    if (!dialogs.ask("You will make $" + plainNumber(amount) + " for distributing this software! Distribute?",
                     QuestionButtons::YesNo, MessageIcon::Warning))
        return WindowAfter::Stay;
    state.cash.add(amount);
    clearProduct(state, entry);
    dialogs.message(entry.entryName + " has been distributed!");
    appendStatement(state, " Adware Money $" + plainNumber(amount));
    return WindowAfter::Close;
}

WindowAfter freeware(GameState& state, Dialogs& dialogs, const DistributionEntry& entry,
                     const DistributionChoice& choice) {
    if (!dialogs.ask(
            entry.entryName + " will be distributed on " + choice.siteEntry + " as freeware! Distribute?",
            QuestionButtons::YesNo, MessageIcon::Warning))
        return WindowAfter::Stay;
    clearProduct(state, entry);
    dialogs.message("Your software has been distributed!");
    return WindowAfter::Close;
}

WindowAfter shareware(GameState& state, Dialogs& dialogs, const DistributionEntry& entry,
                      const DistributionChoice& choice) {
    // A listing holds its price in whole dollars, 32 bits: a larger price is refused like any bad price.
    const auto price = distributionPrice(choice.priceText);
    // A price that rounds above the 32-bit maximum gets the same warning as a bad price.
    if (!price || roundHalfEven(*price) > std::numeric_limits<std::int32_t>::max()) return error(dialogs);
    // With no free listing slot the window stays and the product stays on the list.
    const auto slot = firstFreeSharewareSlot(state);
    if (!slot) {
        dialogs.message(kNoSharewareListingLeft, MessageIcon::Warning);
        return WindowAfter::Stay;
    }
    const int i = *slot;
    state.swName[i] = entry.entryName;
    // With no site chosen, -1 is stored.
    state.swSite[i] = choice.sitePosition.value_or(-1);  // the site list's index, as the list gives it
    state.swRating[i] = entry.entryRating;
    state.swSold[i] = 0;
    // The current day is clamped to fit 32 bits.
    state.swStartDay[i] = toInt32Clamped(state.currentDay);
    state.swPrice[i] = static_cast<std::int32_t>(roundHalfEven(*price));
    state.swDemandAtListing[i] = entry.entryDemand;
    clearProduct(state, entry);
    dialogs.message("Your software has been distributed as shareware. It will be on " + choice.siteEntry);
    return WindowAfter::Close;
}

WindowAfter retail(GameState& state, Dialogs& dialogs, const DistributionEntry& entry,
                   const DistributionChoice& choice) {
    // Stores judge quality on a ten-point scale: a higher quality is halved, and
    // that stays whatever the store decides.
    Maybe& quality = state.projQuality[entry.entrySlot];
    // The halving is written back before the price is checked, so each retry halves again while
    // quality is above 10. For example, 30 becomes 15 on the first try and 7.5 on the second.
    if (quality.num() > 10) quality = quality.num() / 2;

    const auto price = distributionPrice(choice.priceText);
    if (!price) return error(dialogs);
    // For example, a quality of 9 allows a price of up to 63.
    if (*price > 7 * quality.num()) {
        dialogs.message("We will not take the software! The price is too high!", MessageIcon::Warning);
        return WindowAfter::Stay;
    }
    const int picky = state.options.retailersPicky;
    // For example, with picky 2 and rating 10, stores take 4000 x (10 - 8) = 16000 copies.
    if (entry.entryRating > picky + 6) {
        const double copies = 4000 * (entry.entryRating - (picky + 6));
        if (!dialogs.ask(choice.siteEntry + " will take " + plainNumber(copies) +
                         " copies of the software. Do you accept? "))
            return WindowAfter::Stay;
        state.cash.add(copies * *price);
        clearProduct(state, entry);
        return WindowAfter::Close;
    }
    // The window closes, but the done day is kept, so the product can be offered again.
    dialogs.message("Sorry, the retail stores will not accept your product. It is not good enough.",
                    MessageIcon::Warning);
    return WindowAfter::Close;
}

// Given away like freeware: it needs a chosen product and takes it off the
// list, so a program given to the public can never be sold again.
WindowAfter publicDomain(GameState& state, Dialogs& dialogs, const DistributionEntry& entry) {
    // Unlike adware and freeware, no confirmation is asked before the product is taken off the
    // list.
    dialogs.message("You software has been distributed as a public domain program!", MessageIcon::Warning);
    clearProduct(state, entry);
    return WindowAfter::Close;
}

}  // namespace

WindowAfter distribute(GameState& state, Dialogs& dialogs, const std::vector<DistributionEntry>& entries,
                       const DistributionChoice& choice) {
    // With no method chosen, the window closes and nothing changes.
    if (!choice.method) return WindowAfter::Close;
    const DistributionEntry* entry = chosenProduct(state, entries, choice);
    // When no valid product is chosen, the window stays with the distribution warning.
    if (!entry) return error(dialogs);
    switch (*choice.method) {
        case DistributionMethod::Adware: return adware(state, dialogs, *entry);
        case DistributionMethod::Freeware: return freeware(state, dialogs, *entry, choice);
        case DistributionMethod::Shareware: return shareware(state, dialogs, *entry, choice);
        case DistributionMethod::Retail: return retail(state, dialogs, *entry, choice);
        case DistributionMethod::PublicDomain: return publicDomain(state, dialogs, *entry);
    }
    // Reached only for a value outside the enum.
    return WindowAfter::Close;
}

}  // namespace quarnel
