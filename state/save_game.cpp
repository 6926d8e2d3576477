/*
 * Converts the game state to and from the JSON text of a saved game. visitState names each stored
 * value once: Writer puts each value into JSON, Reader takes it back with range checks, and
 * ValueCounter counts the calls. Saving builds the document in saveJson. saveGameChecked runs it
 * through readGame before turning it into text. Reading goes from readSaveGameFile to
 * readSaveGameText, which checks size, UTF-8, nesting and repeated names before parsing. readGame
 * then checks format and version, the state's values, the day clock, the settings, the pause and
 * the generator state.
 */
#include "state/save_game.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "state/file_kind.h"
#include "state/numbers.h"

namespace quarnel {

namespace {

using json = nlohmann::json;

// The text is checked against this depth before parsing, so the parser never goes deeper than
// this.
constexpr int kMaxNesting = 8;                                        // a saved game nests three deep
constexpr std::size_t kMaxRandomStateBytes = std::size_t{16} * 1024;  // the generator's state is about 6 KB
// Used as a bound for whole values: budgetUntilDay may lie anywhere from -kNoLimit to kNoLimit,
// and dayInterval from 1 up.
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int32_t>::max();

// The length of a UTF-8 text as a text box counts it, in UTF-16 units: one for
// each character, two for those beyond U+FFFF (the four-byte ones).
std::size_t textBoxLength(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

// Where the text stops being UTF-8: the offset of the first byte that does
// not belong to a well-formed character (no overlong forms, no surrogates,
// nothing past U+10FFFF), or nothing when it is UTF-8 throughout.
std::optional<std::size_t> firstNonUtf8Byte(std::string_view text) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = at(i);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0) low = 0xA0;   // overlong
            if (b == 0xED) high = 0x9F;  // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) low = 0x90;   // overlong
            if (b == 0xF4) high = 0x8F;  // past U+10FFFF
        } else {
            return i;
        }
        if (i + 1 >= text.size() || at(i + 1) < low || at(i + 1) > high) return i;
        for (std::size_t k = 2; k < length; ++k)
            if (i + k >= text.size() || (at(i + k) & 0xC0) != 0x80) return i;
        i += length;
    }
    return std::nullopt;
}

// Every value of the state under its name, for both the writer and the reader.
// S is GameState or const GameState.
template <class V, class S>
void visitState(V& v, S& s) {
    v.number("currentDay", s.currentDay);
    v.number("nextMonthDay", s.nextMonthDay);
    v.number("endDay", s.endDay);
    v.text("logoPath", s.logoPath);
    v.whole("difficulty", s.options.difficulty, 0, 2);
    v.whole("retailersPicky", s.options.retailersPicky, 0, 2);
    v.whole("creationSkill", s.options.creationSkill, 0, 5);
    v.whole("marketingSkill", s.options.marketingSkill, 0, 5);
    v.text("companyName", s.options.companyName);

    v.cash("cash", s.cash);
    v.log("statementText", s.statementText);
    v.maybe("totalSalaries", s.totalSalaries);
    v.maybe("marketingBudget", s.marketingBudget);
    v.maybe("monthlyCosts", s.monthlyCosts);
    v.maybe("siteAdRevenue", s.siteAdRevenue);
    v.maybe("affiliateCost", s.affiliateCost);
    v.whole("budgetUntilDay", s.budgetUntilDay, -kNoLimit, kNoLimit);

    v.whole("officesGreat", s.officesGreat, 0, kMostOfOneKind);
    v.whole("officesGood", s.officesGood, 0, kMostOfOneKind);
    v.whole("officesFair", s.officesFair, 0, kMostOfOneKind);
    v.whole("officesWorst", s.officesWorst, 0, kMostOfOneKind);
    v.whole("programmers", s.programmers, 0, kMostOfOneKind);
    v.whole("artists", s.artists, 0, kMostOfOneKind);
    v.whole("soundMakers", s.soundMakers, 0, kMostOfOneKind);
    v.whole("marketers", s.marketers, 0, kMostOfOneKind);
    v.whole("accountants", s.accountants, 0, kMostOfOneKind);
    v.whole("receptionists", s.receptionists, 0, kMostOfOneKind);
    v.whole("testers", s.testers, 0, kMostOfOneKind);
    v.flag("hasVP", s.hasVP);
    v.flag("hasAdvisor", s.hasAdvisor);
    v.flag("receptionistBlunt", s.receptionistBlunt);
    v.maybe("trainingLevel", s.trainingLevel);

    v.text("pgmToolName", s.pgmToolName);
    v.maybe("pgmToolQuality", s.pgmToolQuality);
    v.maybe("pgmToolTime", s.pgmToolTime);
    v.text("artToolName", s.artToolName);
    v.number("artToolQuality", s.artToolQuality);
    v.text("soundToolName", s.soundToolName);
    v.number("soundToolQuality", s.soundToolQuality);
    v.text("securityToolName", s.securityToolName);
    v.maybe("securityLevel", s.securityLevel);
    v.text("virusToolName", s.virusToolName);
    v.maybe("virusProtection", s.virusProtection);

    v.list("projDoneDay", s.projDoneDay);
    v.list("projName", s.projName);
    v.list("projKind", s.projKind);
    v.list("projQuality", s.projQuality);
    v.list("projDemand", s.projDemand);
    v.list("projDemo", s.projDemo);
    v.list("projRecorders", s.projRecorders);
    v.flag("musicStationSetUp", s.musicStationSetUp);
    v.list("learnedProduct", s.learnedProduct);
    v.whole("courseProduct", s.courseProduct, 0, 6);
    v.number("courseDoneDay", s.courseDoneDay);

    v.list("swName", s.swName);
    v.list("swSite", s.swSite);
    v.list("swSold", s.swSold);
    v.list("swRating", s.swRating);
    // The third argument is the lowest whole value an entry may take (0 when it is left out):
    // prices from 0, start days from the lowest 32-bit value. The highest is always the largest
    // 32-bit value.
    v.list("swPrice", s.swPrice, 0);
    v.list("swStartDay", s.swStartDay, std::numeric_limits<std::int32_t>::min());
    v.list("swDemandAtListing", s.swDemandAtListing);

    v.flag("hasWebSpace", s.hasWebSpace);
    v.flag("hasWebAccount", s.hasWebAccount);
    v.number("webSpaceMB", s.webSpaceMB);
    v.flag("webHasSSL", s.webHasSSL);
    v.flag("webHasCGI", s.webHasCGI);
    v.maybe("siteVisitors", s.siteVisitors);
    v.list("webPageFlag", s.webPageFlag);
    v.text("salesMood", s.salesMood);

    v.text("stockSymbol", s.stockSymbol);
    v.maybe("stockPrice", s.stockPrice);
    v.maybe("sharesTraded", s.sharesTraded);
    v.maybe("stockPriceShown", s.stockPriceShown);

    v.list("softtDiscReleases", s.softtDiscReleases);
    v.maybe("softtDiscStockPrice", s.softtDiscStockPrice);
    v.number("softtDiscValue", s.softtDiscValue);
    v.list("freinerReleases", s.freinerReleases);
    v.maybe("freinerStockPrice", s.freinerStockPrice);
    v.number("freinerValue", s.freinerValue);

    // History is last, so every fixed-size value has been read before the longest list.
    v.history("history", s.history);
}

// Null is what readMaybe reads back as an empty Maybe.
json maybeJson(const Maybe& m) {
    return m.empty() ? json(nullptr) : json(m.num());
}

// Writes each value under its name; an empty value is written as null.
struct Writer {
    json& out;

    void number(const char* key, double v) { out[key] = v; }
    // The bounds matter only to Reader. saveGameChecked rereads the written document to apply
    // them.
    void whole(const char* key, int v, std::int64_t, std::int64_t) { out[key] = v; }
    void flag(const char* key, bool v) { out[key] = v; }
    void text(const char* key, const std::string& v) { out[key] = v; }
    void log(const char* key, const StatementLog& v) { out[key] = v.text(); }
    void maybe(const char* key, const Maybe& v) { out[key] = maybeJson(v); }
    void cash(const char* key, const Cash& v) { out[key] = v.value(); }

    template <class T, std::size_t N>
    void list(const char* key, const std::array<T, N>& values, std::int64_t = 0) {
        json items = json::array();
        for (const T& item : values) {
            // Only Maybe needs the null form. Numbers, flags, texts and whole values go into JSON
            // directly.
            if constexpr (std::is_same_v<T, Maybe>)
                items.push_back(maybeJson(item));
            else
                items.push_back(item);
        }
        out[key] = std::move(items);
    }

    void history(const char* key, const DayHistory& days) {
        json items = json::array();
        for (const DayRecord& d : days)
            items.push_back(json::array({d.day, d.cash, d.softtDisc, d.freiner, maybeJson(d.sharePrice)}));
        out[key] = std::move(items);
    }
};

std::string quoted(const char* key) {
    return std::string("\"") + key + "\"";
}

// For example, entryName("swPrice", 2) gives "\"swPrice\" entry 2".
std::string entryName(const char* key, std::size_t index) {
    return quoted(key) + " entry " + std::to_string(index);
}

// Reads each value under its name into a fresh state. The first fault stops
// the reading; what it names is the whole answer.
struct Reader {
    const json& in;
    // Empty while no fault has been found.
    std::string fault;

    const json* find(const char* key) {
        // Once a fault is set, every later lookup returns nothing, so the remaining visitor calls
        // do nothing and the first fault stays the answer.
        if (!fault.empty()) return nullptr;
        const auto it = in.find(key);
        if (it == in.end()) {
            fault = quoted(key) + " is missing";
            return nullptr;
        }
        return &*it;
    }

    // JSON integers pass as numbers too. The finiteness check is what refuses a NaN or infinity
    // that saveJson placed in the document from the state, when saveGameChecked rereads it.
    bool readNumber(const json& j, const std::string& name, double& out) {
        if (!j.is_number()) {
            fault = name + " must be a number";
            return false;
        }
        const double v = j.get<double>();
        if (!std::isfinite(v)) {
            fault = name + " must be a finite number";
            return false;
        }
        out = v;
        return true;
    }

    bool readMaybe(const json& j, const std::string& name, Maybe& out) {
        if (j.is_null()) {
            out = Maybe();
            return true;
        }
        double v = 0;
        // Checked before readNumber so that the fault names null as allowed.
        if (!j.is_number()) {
            fault = name + " must be a number or null";
            return false;
        }
        if (!readNumber(j, name, v)) return false;
        out = v;
        return true;
    }

    template <class Int>
    bool readWhole(const json& j, const std::string& name, Int& out, std::int64_t low, std::int64_t high) {
        if (!j.is_number_integer()) {
            fault = name + " must be a whole number";
            return false;
        }
        // An unsigned value is compared as uint64, so one beyond the int64 range, such as
        // 18446744073709551615, is refused as too high instead of wrapping.
        const bool tooHigh = j.is_number_unsigned() ? j.get<std::uint64_t>() > std::uint64_t(high)
                                                    : j.get<std::int64_t>() > high;
        const bool tooLow = !j.is_number_unsigned() && j.get<std::int64_t>() < low;
        if (tooLow || tooHigh) {
            fault =
                name + " is " + j.dump() + ", outside " + std::to_string(low) + " to " + std::to_string(high);
            return false;
        }
        // The range check has passed, so the value is read as int64 and narrowed to Int.
        out = static_cast<Int>(j.get<std::int64_t>());
        return true;
    }

    bool readFlag(const json& j, const std::string& name, bool& out) {
        if (!j.is_boolean()) {
            fault = name + " must be true or false";
            return false;
        }
        out = j.get<bool>();
        return true;
    }

    bool readText(const json& j, const std::string& name, std::string& out,
                  std::size_t longest = kMaxNameLength) {
        if (!j.is_string()) {
            fault = name + " must be a text";
            return false;
        }
        const auto& text = j.get_ref<const std::string&>();
        if (const std::size_t length = textBoxLength(text); length > longest) {
            fault = name + " is " + std::to_string(length) + " characters long, longer than the " +
                    std::to_string(longest) + " a name can have";
            return false;
        }
        out = text;
        return true;
    }

    void number(const char* key, double& v) {
        // Each of these visitor calls is a lookup followed by a typed read. A failure leaves v as
        // it was and records the fault.
        if (const json* j = find(key)) readNumber(*j, quoted(key), v);
    }
    void whole(const char* key, int& v, std::int64_t low, std::int64_t high) {
        if (const json* j = find(key)) readWhole(*j, quoted(key), v, low, high);
    }
    void flag(const char* key, bool& v) {
        if (const json* j = find(key)) readFlag(*j, quoted(key), v);
    }
    void text(const char* key, std::string& v) {
        if (const json* j = find(key)) readText(*j, quoted(key), v);
    }
    // The statement log has no length of its own: the file's size bounds it.
    void log(const char* key, StatementLog& v) {
        std::string text;
        if (const json* j = find(key);
            j && readText(*j, quoted(key), text, std::numeric_limits<std::size_t>::max()))
            v = text;
    }
    void maybe(const char* key, Maybe& v) {
        if (const json* j = find(key)) readMaybe(*j, quoted(key), v);
    }
    void cash(const char* key, Cash& v) {
        double value = 0;
        // The value goes in through set, as restoreState does with the saved cash.
        if (const json* j = find(key); j && readNumber(*j, quoted(key), value)) v.set(value);
    }

    const json* findList(const char* key, std::size_t length) {
        const json* j = find(key);
        // The length must match the array exactly: a list one entry short or long is refused as a
        // whole.
        if (j && !(j->is_array() && j->size() == length)) {
            fault = quoted(key) + " must be a list of " + std::to_string(length) + " entries";
            return nullptr;
        }
        return j;
    }

    template <class T, std::size_t N>
    void list(const char* key, std::array<T, N>& values, std::int64_t low = 0) {
        const json* j = findList(key, N);
        // The loop stops at the first bad entry. Its name, such as "\"projName\" entry 3", is
        // carried in the fault.
        for (std::size_t i = 0; j && i < N && fault.empty(); ++i) {
            const json& item = (*j)[i];
            const std::string name = entryName(key, i);
            if constexpr (std::is_same_v<T, Maybe>)
                readMaybe(item, name, values[i]);
            else if constexpr (std::is_same_v<T, double>)
                readNumber(item, name, values[i]);
            else if constexpr (std::is_same_v<T, bool>)
                readFlag(item, name, values[i]);
            else if constexpr (std::is_same_v<T, std::string>)
                readText(item, name, values[i]);
            else
                readWhole(item, name, values[i], low, std::numeric_limits<std::int32_t>::max());
        }
    }

    void history(const char* key, DayHistory& days) {
        const json* j = find(key);
        if (!j) return;
        // The limit is checked before any day is read, so an oversized list is refused whole.
        if (!j->is_array() || j->size() > kMaxHistoryDays) {
            fault = quoted(key) + " must be a list of at most " + std::to_string(kMaxHistoryDays) + " days";
            return;
        }
        for (std::size_t i = 0; i < j->size() && fault.empty(); ++i) {
            const json& d = (*j)[i];
            const std::string name = entryName(key, i);
            // Each day must hold exactly five values. A fault in any of them names the day, not
            // the position within it.
            if (!d.is_array() || d.size() != 5) {
                fault = name + " must be a list of 5 values";
                return;
            }
            DayRecord r;
            // A day is appended only when all five of its values have been read. The fault that a
            // bad value sets ends the loop.
            if (readNumber(d[0], name, r.day) && readNumber(d[1], name, r.cash) &&
                readNumber(d[2], name, r.softtDisc) && readNumber(d[3], name, r.freiner) &&
                readMaybe(d[4], name, r.sharePrice))
                days.push_back(r);
        }
    }
};

// How deep the text nests, stopping early once past the limit.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// A result with no game, carrying only the fault.
SaveReadResult failed(std::string fault) {
    return {std::nullopt, std::move(fault)};
}

std::optional<std::string> checkFormat(const json& root) {
    // A text that is not an object, or has no "format" text equal to kSaveFormat, gets the same
    // answer.
    if (!root.is_object()) return "it is not a saved Quarnel game";
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string() || format->get<std::string>() != kSaveFormat)
        return "it is not a saved Quarnel game";
    const auto version = root.find("version");
    // A whole number from 1: 0 reads as unsigned, -1 as signed.
    if (version == root.end() || !version->is_number_integer() ||
        (version->is_number_unsigned() ? version->get<std::uint64_t>() < 1
                                       : version->get<std::int64_t>() < 1))
        return "its version is missing or unknown";
    // Only a version above kSaveVersion reaches this message, which names both versions, such as
    // "file version 7, this game reads version 3".
    if (version->is_number_unsigned() && version->get<std::uint64_t>() > std::uint64_t(kSaveVersion))
        return "it was saved by a newer version of Quarnel (file version " + version->dump() +
               ", this game reads version " + std::to_string(kSaveVersion) + ")";
    return std::nullopt;
}

// Saves written before the pause and the generator were kept have neither.
std::optional<std::string> readPauseAndDraws(const json& root, SavedGame& game) {
    // Each key is optional; when it is absent, the SavedGame keeps its own value.
    if (const auto paused = root.find("paused"); paused != root.end()) {
        if (!paused->is_boolean()) return "\"paused\" must be true or false";
        game.paused = paused->get<bool>();
    }
    if (const auto draws = root.find("random"); draws != root.end()) {
        // Only the type and the size of the generator's text are checked here; its content is not
        // read.
        if (!draws->is_string() || draws->get_ref<const std::string&>().size() > kMaxRandomStateBytes)
            return "\"random\" must be the text of the generator's state";
        game.randomState = draws->get<std::string>();
    }
    return std::nullopt;
}

// The clock goes on only from a whole day the game can reach, and settles the
// month when the day comes to nextMonthDay: a fractional day, or a next month
// already past or more than a month away, would never settle again.
std::optional<std::string> dayFault(const GameState& s) {
    // For example, with currentDay 10, nextMonthDay may be 11 to 40: 10 and 41 are refused, and so
    // are 12.5 and any negative currentDay.
    const auto whole = [](double day) { return day == std::floor(day); };
    if (!whole(s.currentDay) || s.currentDay < 0 || s.currentDay > kLastDay)
        return "\"currentDay\" is " + plainNumber(s.currentDay) + ", not a whole day from 0 to " +
               plainNumber(kLastDay);
    if (!whole(s.nextMonthDay) || !(s.nextMonthDay > s.currentDay) || s.nextMonthDay > s.currentDay + 30)
        return "\"nextMonthDay\" is " + plainNumber(s.nextMonthDay) +
               ", not a whole day after \"currentDay\" (" + plainNumber(s.currentDay) +
               ") and at most 30 days later";
    return std::nullopt;
}

SaveReadResult readGame(const json& root) {
    // Every check fills a local SavedGame and returns no game on a fault, so a partly read state
    // never reaches the caller.
    if (auto fault = checkFormat(root)) return failed(*fault);

    const auto state = root.find("game");
    if (state == root.end() || !state->is_object()) return failed("\"game\" is missing");
    SavedGame game;
    Reader reader{*state, {}};
    visitState(reader, game.state);
    if (!reader.fault.empty()) return failed(reader.fault);
    // The day check runs only after every value has been read without a fault, so it sees the
    // file's numbers.
    if (auto fault = dayFault(game.state)) return failed(*fault);

    // The settings sit at the top level, beside "game", so a second Reader works on the root
    // object.
    Reader settings{root, {}};
    settings.whole("dayInterval", game.dayInterval, 1, kNoLimit);
    settings.flag("music", game.musicOn);
    if (!settings.fault.empty()) return failed(settings.fault);
    // The reader's own bound only requires a whole number from 1. isDaySpeed narrows it to the
    // game's speeds.
    if (!isDaySpeed(game.dayInterval))
        return failed("\"dayInterval\" is " + std::to_string(game.dayInterval) +
                      ", not one of the game's four speeds");
    if (auto fault = readPauseAndDraws(root, game)) return failed(*fault);
    return {std::move(game), {}};
}

// Counts the values visitState goes through.
struct ValueCounter {
    std::size_t values = 0;
    void number(const char*, double) { ++values; }
    void whole(const char*, int, std::int64_t, std::int64_t) { ++values; }
    void flag(const char*, bool) { ++values; }
    void text(const char*, const std::string&) { ++values; }
    void log(const char*, const StatementLog&) { ++values; }
    void maybe(const char*, const Maybe&) { ++values; }
    void cash(const char*, const Cash&) { ++values; }
    template <class List>
    void list(const char*, const List&, std::int64_t = 0) {
        ++values;
    }
    void history(const char*, const DayHistory&) { ++values; }
};

}  // namespace

// The count of calls visitState makes, taken on a default state: the number of values Writer puts
// under "game" when every name is distinct.
std::size_t savedValueCount() {
    ValueCounter counter;
    const GameState state;
    visitState(counter, state);
    return counter.values;
}

namespace {

json saveJson(const SavedGame& game) {
    json state = json::object();
    Writer writer{state};
    visitState(writer, game.state);
    json root = {{"format", kSaveFormat},           {"version", kSaveVersion}, {"game", std::move(state)},
                 {"dayInterval", game.dayInterval}, {"music", game.musicOn},   {"paused", game.paused}};
    // The key is written only when the generator gave a state, and readPauseAndDraws treats an
    // absent key as no state.
    if (game.randomState) root["random"] = *game.randomState;
    return root;
}

std::string dumped(const json& root) {
    // A text that is not UTF-8 (a name typed in another encoding) is kept
    // readable rather than refused.
    // Compact, on one line: a long game's file is written and read faster.
    std::string text = root.dump(-1, ' ', false, json::error_handler_t::replace);
    text += '\n';  // in place: a long game's text is not copied once more
    return text;
}

}  // namespace

// Writes without checking; saveGameChecked is the form that refuses a state a reader would refuse.
std::string saveGameText(const SavedGame& game) {
    return dumped(saveJson(game));
}

SaveWriteResult saveGameChecked(const SavedGame& game) {
    const json root = saveJson(game);
    // The reader's own checks, on the values about to be written; the game it
    // reads is let go before the text is made.
    if (const SaveReadResult check = readGame(root); !check.game)
        return {{}, "a saved game cannot hold it (" + check.fault + ")"};
    std::string text = dumped(root);
    // The size can only be known after the text is made, so this check comes last.
    if (text.size() > kMaxSaveFileBytes)
        return {{},
                "it has grown larger than a saved game can be (" + std::to_string(text.size()) +
                    " bytes, the most is " + std::to_string(kMaxSaveFileBytes) + ")"};
    return {std::move(text), {}};
}

SaveReadResult readSaveGameText(std::string_view text) {
    // The cheap checks come first: size, then UTF-8, then nesting depth before the parser runs.
    if (text.size() > kMaxSaveFileBytes) return failed("it is larger than any saved game can be");
    if (const auto bad = firstNonUtf8Byte(text))
        return failed("it is not UTF-8 text (byte " + std::to_string(*bad) +
                      " is not part of a UTF-8 character)");
    if (nestsTooDeep(text)) return failed("it is not a saved Quarnel game");
    json root;
    // Each object's names so far, innermost last: a name given twice is refused,
    // as either value could be the one meant.
    std::vector<std::set<std::string>> names;
    std::string twice;
    const auto noName = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            names.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            names.pop_back();
        } else if (event == json::parse_event_t::key && !names.empty() &&
                   !names.back().insert(parsed.get<std::string>()).second && twice.empty()) {
            // Only the first repeated name is kept for the message.
            twice = parsed.get<std::string>();
        }
        // Returning true keeps every value, so the callback only watches.
        return true;
    };
    try {
        root = json::parse(text, noName);
    } catch (const json::parse_error& e) {
        // e.byte is the position where the parser stopped.
        return failed("it is not complete JSON text (fault at byte " + std::to_string(e.byte) + ")");
    } catch (const json::out_of_range&) {
        // A number beyond what the parser can hold ends parsing with out_of_range.
        return failed("it holds a number too large for any value of a game");
    }
    if (!twice.empty()) return failed("it gives \"" + twice + "\" twice");
    try {
        return readGame(root);
    } catch (const std::exception& e) {  // every value is checked first, so none is expected
        return failed(std::string("it could not be read (") + e.what() + ")");
    }
}

SaveReadResult readSaveGameFile(const std::string& path) {
    // Looked at before opening: opening a named pipe or a device can wait forever.
    if (const auto kind = notARegularFile(path)) return failed("it is " + *kind + ", not a file");
    // Opened at the end, so tellg gives the size before anything is allocated.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return failed(std::string("it cannot be read (") + std::strerror(errno) + ")");
    const std::streamoff size = in.tellg();
    if (size < 0) return failed("it cannot be read");
    // The size is checked before a buffer of that size is made.
    if (static_cast<std::size_t>(size) > kMaxSaveFileBytes)
        return failed("it is larger than any saved game can be (" + std::to_string(size) + " bytes)");
    std::string text(static_cast<std::size_t>(size), '\0');
    // Back to the start, then exactly size bytes are read.
    in.seekg(0);
    if (!in.read(text.data(), size)) return failed("it cannot be read to its end");
    return readSaveGameText(text);
}

std::string openFailureMessage(const std::string& fileName, const std::string& fault) {
    return "The saved game \"" + fileName + "\" could not be opened: " + fault +
           ". The game goes on as it was.";
}

std::string saveFailureMessage(const std::string& fileName, const std::string& fault) {
    return "The game could not be saved to \"" + fileName + "\": " + fault + ".";
}

// The cash field's listener is moved out before the assignment and put back after it, so the
// current listener stays instead of the saved one. cash.set is called last, with the saved value,
// once the listener is in place.
void restoreState(GameState& state, const GameState& saved) {
    auto listener = std::move(state.cash.shown);
    state = saved;
    state.cash.shown = std::move(listener);
    state.cash.set(saved.cash.value());
}

}  // namespace quarnel
