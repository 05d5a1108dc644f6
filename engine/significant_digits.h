#pragma once
// Shared by NumberText and FormatFixed; not part of the engine's interface.

#include <array>

namespace cap {

inline constexpr int kSignificantDigits = 15;

// A finite nonzero value rounded to 15 significant decimal digits: digits[0] (never '0')
// stands at the place 10^exponent, and digits past the 15th are '0'.
struct SignificantDigits {
    std::array<char, kSignificantDigits> digits{'0', '0', '0', '0', '0', '0', '0', '0',
                                                '0', '0', '0', '0', '0', '0', '0'};
    int count = kSignificantDigits;
    int exponent = 0;
    bool negative = false;
};

SignificantDigits RoundToSignificantDigits(double value);

} // namespace cap
