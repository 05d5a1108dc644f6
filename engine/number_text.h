#pragma once
// The only conversions between field texts and numbers. They never depend on the
// machine's locale: the decimal mark is always ".".

#include <string>
#include <string_view>

namespace cap {

// Reads the number that the text begins with, blanks, tabs and line feeds ignored
// wherever they stand; 0 when the text begins with no number. Never fails.
double ParseNumber(std::string_view text);

// How much of a text ParseNumber takes into its number.
enum class NumberReading {
    None,   // the text begins with no number (or is empty): it reads as 0
    Partly, // a number with more after it, or one beyond the double range
    Whole,  // the whole text, blanks aside, is a number within the double range
};
NumberReading ReadingOf(std::string_view text);

// General form with 15 significant digits, trailing zeros dropped ("2.7", "1E+15").
// A value that is not finite is written as 0 is.
std::string NumberText(double value);

// Fixed decimals as given by a pattern "#0." followed by N "0" characters: N is the count
// of "0" after the pattern's ".". A value that is not finite is written as 0 is.
std::string FormatFixed(double value, std::string_view pattern);
// FormatFixed with the count of decimals (1 or more) in place of the pattern.
std::string FixedText(double value, int decimals);

// Whether the pattern is "#0." followed by one or more "0", the form FormatFixed is made for.
bool IsFixedPattern(std::string_view pattern);

} // namespace cap
