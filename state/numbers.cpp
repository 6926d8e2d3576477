/*
 * Turns doubles into the game's text forms and reads typed text back into doubles. plainNumber,
 * cashText and moneyText each send a value that is not finite to notFiniteText first. The two
 * money writers share dollarsAndCents and differ only in how they mark a negative. parseNumber
 * trims the text, takes a sign or surrounding parentheses and an optional dollar sign, checks the
 * comma grouping through wholeDigits, and hands a rebuilt text without commas to strtod.
 */
#include "state/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quarnel {

namespace {

// "$1,234.57" for the magnitude of x, rounded to the cent. Made in one
// string: the cash field shows one every game day.
std::string dollarsAndCents(double x) {
    // The fixed form of the largest double has 309 whole digits, so 400 bytes hold any finite
    // magnitude with its two decimals.
    char buf[400];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, 2);
    const std::string_view fixed(buf, static_cast<std::size_t>(written.ptr - buf));
    // Precision 2 always writes a point, so dot is the count of whole digits.
    const std::size_t dot = fixed.find('.');
    std::string out;
    out.reserve(1 + dot + dot / 3 + fixed.size() - dot);
    out += '$';
    for (std::size_t i = 0; i < dot; ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: for
        // "1234.57", dot is 4 and i = 1 gives (4 - 1) % 3 == 0, so the result is "$1,234.57".
        if (i > 0 && (dot - i) % 3 == 0) out += ',';
        out += fixed[i];
    }
    // The point and the two decimals are copied as they are.
    out += fixed.substr(dot);
    return out;
}

// What every writer shows for a value that is not a finite number.
std::string notFiniteText(double x) {
    if (std::isnan(x)) return "not a number";
    return x > 0 ? "infinity" : "-infinity";
}

// Magnitudes below half a cent print as "$0.00", so the money writers give them no negative mark.
bool roundsToZeroCents(double x) {
    return std::fabs(x) < 0.005;
}

}  // namespace

std::string plainNumber(double x) {
    if (!std::isfinite(x)) return notFiniteText(x);
    // -0.0 compares equal to 0, so it is also written as "0".
    if (x == 0) return "0";
    // Whole values below 1e15 have at most 15 digits, so they go through long long exactly and
    // without an exponent: 1011 gives "1011".
    if (x == std::trunc(x) && std::fabs(x) < 1e15) {
        char whole[24];
        const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(x)).ptr;
        return std::string(whole, end);
    }

    // 15 significant digits: d.dddddddddddddde[+-]xx
    char sci[32];
    // Precision 14 after the first digit gives 15 significant digits. The sign is added later, so
    // only the magnitude is formatted.
    const auto written =
        std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific, 14);
    const std::size_t e = std::string_view(sci, static_cast<std::size_t>(written.ptr - sci)).find('e');
    int exponent = 0;
    // from_chars accepts '-' but not '+', so a '+' after the 'e' is stepped over.
    std::from_chars(sci + e + (sci[e + 1] == '+' ? 2 : 1), written.ptr, exponent);
    char digits[15];
    // The 15 digits without the point: the first digit, then the 14 digits between the point and
    // the 'e'.
    digits[0] = sci[0];
    std::copy(sci + 2, sci + e, digits + 1);
    // Near the largest double the rounded digits would read back as infinity:
    // those few values are written one step toward zero instead.
    constexpr std::string_view kLargest = "179769313486231";
    // Both texts are 15 characters long, so comparing them as strings orders them as numbers.
    if (exponent == std::numeric_limits<double>::max_exponent10 &&
        std::string_view(digits, sizeof digits) > kLargest)
        std::copy(kLargest.begin(), kLargest.end(), digits);
    // Trailing zeros are dropped but one digit is always kept: 12.5 gives "125" from
    // "125000000000000".
    int count = sizeof digits;
    while (count > 1 && digits[count - 1] == '0') --count;

    std::string out;
    if (x < 0) out += '-';
    // The exponent places the point. For 12.5, exponent 1 gives intDigits 2 < count 3, so the
    // result is "12.5". For 0.001234, exponent -3 gives "0." then two zeros then "1234". For 1e20,
    // count 1 gives "1" followed by 20 zeros.
    const int intDigits = exponent + 1;
    if (intDigits <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-intDigits), '0');
        out.append(digits, static_cast<std::size_t>(count));
    } else if (intDigits >= count) {
        out.append(digits, static_cast<std::size_t>(count));
        out.append(static_cast<std::size_t>(intDigits - count), '0');
    } else {
        out.append(digits, static_cast<std::size_t>(intDigits));
        out += '.';
        out.append(digits + intDigits, static_cast<std::size_t>(count - intDigits));
    }
    return out;
}

std::string cashText(double x) {
    if (!std::isfinite(x)) return notFiniteText(x);
    // -0.004 rounds to no cents and gives "$0.00", while -50 gives "($50.00)".
    if (x < 0 && !roundsToZeroCents(x)) return "(" + dollarsAndCents(x) + ")";
    return dollarsAndCents(x);
}

std::string moneyText(double x) {
    if (!std::isfinite(x)) return notFiniteText(x);
    if (x < 0 && !roundsToZeroCents(x)) return "-" + dollarsAndCents(x);
    return dollarsAndCents(x);
}

// Only space, tab, CR and LF count as blank.
std::string trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The whole part as typed: plain digits ("120000"), or digits in groups of
// three after the first group of one to three ("120,000"). The digits come
// back without the commas; nothing when the commas are out of place.
std::optional<std::string> wholeDigits(std::string_view text) {
    // Text without commas is returned unchanged, including empty text. The caller has already
    // allowed only digits and commas.
    if (text.find(',') == std::string_view::npos) return std::string(text);
    std::string digits;
    std::size_t group = 0;
    bool first = true;
    for (const char c : text) {
        if (c != ',') {
            digits += c;
            ++group;
            continue;
        }
        // The first group may hold one to three digits and every later group exactly three. An
        // empty group, as in ",100" or "1,,000", is refused.
        if (group == 0 || group > 3 || (!first && group != 3)) return std::nullopt;
        first = false;
        group = 0;
    }
    // The last group is checked here: "1,000" ends with a group of 3 and gives "1000", while
    // "4,99" ends with 2 and gives nothing.
    if (group != 3) return std::nullopt;
    return digits;
}

}  // namespace

std::optional<double> parseNumber(std::string_view input) {
    std::string s = trimmed(input);
    bool negative = false;
    // "($50.00)" sets negative and goes on with "$50.00". A sign inside the parentheses is then
    // refused.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = trimmed(std::string_view(s).substr(1, s.size() - 2));
    }
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        if (negative) return std::nullopt;
        negative = s[i] == '-';
        ++i;
    }
    // The dollar sign may follow a sign ("-$5") but not come before one: "$-5" fails the digit
    // check.
    if (i < s.size() && s[i] == '$') ++i;

    // Whole part (digits and thousands separators), then an optional fraction of digits.
    const std::string_view rest = std::string_view(s).substr(i);
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    for (const char c : whole)
        if (!isDigit(c) && c != ',') return std::nullopt;
    for (const char c : fraction)
        if (!isDigit(c)) return std::nullopt;
    const std::optional<std::string> digits = wholeDigits(whole);
    // A lone "$" or "." is refused. ".5" passes with empty whole digits and reads as 0.5.
    if (!digits || (digits->empty() && fraction.empty())) return std::nullopt;

    // For example, "$120,000.00" becomes "120000.00", a form strtod reads fully.
    const std::string clean = *digits + "." + std::string(fraction);
    const double value = std::strtod(clean.c_str(), nullptr);
    // A digit string too long for a double comes back from strtod as infinity and is refused.
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::int32_t toInt32Clamped(double x) {
    if (std::isnan(x)) return 0;
    // The limits convert to double exactly, so any value at or beyond them is clamped before the
    // cast, where converting it would be undefined.
    if (x >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (x <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    // In range, the cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int32_t>(x);
}

}  // namespace quarnel
