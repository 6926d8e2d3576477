/*
 * Keeps the hall of fame, a list of finished games ranked by cash, and turns it into JSON text and
 * back. recordResult adds one result without duplicates and trims the list to kHallOfFameKept.
 * readHallOfFame checks the format tag, the version and every entry, and rejects the whole text
 * with a reason when any part is wrong. hallOfFameText writes the same shape back.
 */
#include "state/hall_of_fame.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace quarnel {

namespace {

using json = nlohmann::json;

constexpr std::string_view kFormat = "quarnelgame-hall-of-fame";
constexpr int kVersion = 1;
constexpr std::size_t kMaxCompanyLength = 32767;  // as long as the set-up box takes

// Stable, so entries with equal cash keep their order: a result added after an equal one ranks
// below it.
void sortBestFirst(std::vector<HallEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const HallEntry& a, const HallEntry& b) { return a.cash > b.cash; });
}

// Only finite numbers are accepted, so every loaded cash, day and total compares normally when
// sorted.
bool finiteNumber(const json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

std::optional<HallEntry> readEntry(const json& j) {
    if (!j.is_object()) return std::nullopt;
    // Each lookup gives the value only when the key exists with the right type, and null
    // otherwise, so one check below covers absent and mistyped fields alike.
    const auto text = [&](const char* key) -> const json* {
        const auto it = j.find(key);
        return it != j.end() && it->is_string() ? &*it : nullptr;
    };
    const auto number = [&](const char* key) -> const json* {
        const auto it = j.find(key);
        return it != j.end() && finiteNumber(*it) ? &*it : nullptr;
    };
    const json* company = text("company");
    const json* date = text("date");
    const json* cash = number("cash");
    const json* day = number("day");
    const json* softtDisc = number("softtDisc");
    const json* freiner = number("freiner");
    const auto won = j.find("won");
    if (!company || !date || !cash || !day || !softtDisc || !freiner || won == j.end() || !won->is_boolean())
        return std::nullopt;
    // A company name longer than the set-up box takes marks the entry as damaged.
    if (company->get_ref<const std::string&>().size() > kMaxCompanyLength) return std::nullopt;
    return HallEntry{
        company->get<std::string>(), cash->get<double>(),    day->get<double>(),      won->get<bool>(),
        softtDisc->get<double>(),    freiner->get<double>(), date->get<std::string>()};
}

}  // namespace

// The date is left out, so the same game recorded at two different times counts as one result.
bool sameResult(const HallEntry& a, const HallEntry& b) {
    return a.company == b.company && a.cash == b.cash && a.day == b.day && a.won == b.won &&
           a.softtDisc == b.softtDisc && a.freiner == b.freiner;
}

std::vector<HallEntry> recordResult(std::vector<HallEntry> entries, const HallEntry& result, bool* added) {
    const bool known =
        std::ranges::any_of(entries, [&](const HallEntry& e) { return sameResult(e, result); });
    if (added) *added = !known;
    if (!known) entries.push_back(result);
    sortBestFirst(entries);
    // Trimming after the sort drops the lowest cash, which may be the new result itself.
    if (entries.size() > kHallOfFameKept) entries.resize(kHallOfFameKept);
    return entries;
}

std::vector<HallEntry> bestResults(std::vector<HallEntry> entries, std::size_t count) {
    sortBestFirst(entries);
    if (entries.size() > count) entries.resize(count);
    return entries;
}

std::string hallOfFameText(const std::vector<HallEntry>& entries) {
    json list = json::array();
    for (const HallEntry& e : entries)
        list.push_back({{"company", e.company},
                        {"cash", e.cash},
                        {"day", e.day},
                        {"won", e.won},
                        {"softtDisc", e.softtDisc},
                        {"freiner", e.freiner},
                        {"date", e.date}});
    const json root = {{"format", kFormat}, {"version", kVersion}, {"results", std::move(list)}};
    // Indented with one tab per level; the replace handler puts a replacement character in place
    // of invalid UTF-8 in names instead of throwing.
    return root.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

HallOfFameRead readHallOfFame(std::string_view text) {
    // An empty file holds no results; there is nothing in it to keep.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return {{}, "it is not complete JSON text"};
    if (!root.is_object() || root.value("format", std::string()) != kFormat)
        return {{}, "it is not a Quarnel hall of fame"};
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer() || version->get<std::int64_t>() != kVersion)
        return {{}, "its version is missing or unknown"};
    const auto results = root.find("results");
    // A list longer than the hall keeps is refused rather than trimmed.
    if (results == root.end() || !results->is_array() || results->size() > kHallOfFameKept)
        return {{}, "its list of results is missing or too long"};
    HallOfFameRead read;
    for (std::size_t i = 0; i < results->size(); ++i) {
        std::optional<HallEntry> entry = readEntry((*results)[i]);
        // One bad entry rejects the whole text, and the message counts entries from 1.
        if (!entry) return {{}, "result " + std::to_string(i + 1) + " is damaged"};
        read.entries.push_back(std::move(*entry));
    }
    // Sorted on reading, so a hand-edited file still lists the best result first.
    sortBestFirst(read.entries);
    return read;
}

}  // namespace quarnel
