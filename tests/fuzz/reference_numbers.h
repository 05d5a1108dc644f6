#pragma once
// Reference results for the number conversions, computed along other roads than the engine
// takes (the C library's strtod and printf, integer arithmetic), so that the two can be
// compared on any input. They share the engine's choices where those are open: a number
// beyond the double range reads as the largest double with its sign, FormatFixed judges a
// half on the value rounded to 15 significant digits, writes zeros beyond those digits, and
// writes no minus sign before a zero.
//
// strtod and printf follow the C locale, which these programs never change.

#include <string>
#include <string_view>

namespace cap::fuzz {

// What ParseNumber should give: the longest number prefix of the text without its blanks,
// tabs and line feeds, rounded to the nearest double; 0 when the text begins with no number.
double ReferenceParseNumber(std::string_view text);

// A nonzero value rounded to 15 significant digits: d.dddddddddddddd × 10^exponent.
struct Digits15 {
    bool negative = false;
    std::string digits; // 15 digits, the first one nonzero
    int exponent = 0;
};
Digits15 ReferenceDigits15(double value);

// The double nearest to the value rounded to 15 significant digits (the largest double,
// with the sign, when that rounding lies beyond the range).
double ReferenceNearest15(double value);

// What FormatFixed should write with the given count of decimals.
std::string ReferenceFixed(double value, int decimals);

} // namespace cap::fuzz
