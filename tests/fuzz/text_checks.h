#pragma once
// Checks on the texts that the engine writes into fields. Each stops the process with a
// report when the text breaks its rule (fuzz_check.h).

#include <string>
#include <string_view>

namespace cap::fuzz {

// "#0." followed by that many "0".
std::string FixedPattern(int decimals);

// A FormatFixed text: an optional "-" (never before a zero), the integer digits without
// leading zeros ("0" below 1), ".", exactly `decimals` digits; read back by ParseNumber as
// the double nearest to the decimal it shows.
void CheckFixedText(std::string_view text, int decimals, std::string_view what);

// A NumberText text: "0", or an optional "-" and at most 15 significant digits, positional
// for a first digit at 10^-4 to 10^14 and "d.dddE+xx" otherwise, no trailing zeros after a
// point; read back by ParseNumber as the double nearest to the decimal it shows.
void CheckNumberTextForm(std::string_view text, std::string_view what);

// NumberText(value) shows the value rounded to 15 significant digits and reads back as the
// double nearest to that rounding.
void CheckNumberTextOf(double value);

// FormatFixed(value, pattern) is the reference rounding and reads back as it shows.
void CheckFormatFixedOf(double value, int decimals);

} // namespace cap::fuzz
