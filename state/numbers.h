#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarnel {

// Shortest plain decimal form: no separators, no currency sign, no trailing
// zeros, at most 15 significant digits, never an exponent ("1011", "12.5").
// parseNumber reads back every finite value it writes. The writers never fail:
// a value that is not finite is written as "not a number", "infinity" or
// "-infinity".
std::string plainNumber(double x);

// Money as the cash field shows it: "$1,234.57", negatives as "($50.00)".
std::string cashText(double x);

// Money in the "$##,##0.00" pattern of the verdict and other messages: "$1,234.57", "-$50.00".
std::string moneyText(double x);

// Reads what the player typed into a number field: plain numbers ("12.5",
// "-5") and the currency forms the cash field writes ("$120,000.00",
// "($50.00)"). Thousands separators only in groups of three ("1,000",
// "12,345.5"). Anything else ("4,99", "1e5", "nan"), or a number too large
// for a double, is not a number and gives nothing.
std::optional<double> parseNumber(std::string_view text);

// Int(x): the largest whole number not above x.
inline double intFloor(double x) {
    return std::floor(x);
}

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4):
// the default floating-point rounding mode rounds halves to even.
inline double roundHalfEven(double x) {
    return std::nearbyint(x);
}

// Whole-number division of two whole numbers: the remainder is dropped toward zero.
inline double wholeDivide(double a, double b) {
    if (b == 0) return 0;
    return std::trunc(a / b);
}

// A value held in single precision.
inline double single(double x) {
    return static_cast<double>(static_cast<float>(x));
}

// A number as a 32-bit whole number, clamped to the range; NaN gives 0.
std::int32_t toInt32Clamped(double x);

std::string trimmed(std::string_view text);

}  // namespace quarnel
