#pragma once
// Numbers with an SI prefix directly after them, as the analysis windows' number fields and
// the command line's options take them: "11m" is 0.011, "2.2k" is 2200, "4.7µ" is 4.7e-6.
// The main window's fields keep ParseNumber, which reads "11m" as 11.

#include "engine/number_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace cap {

// The prefixes m, u and µ, n, p, k and M, as a power of ten.
struct SiPrefix {
    int exponent = 0;
    std::size_t length = 0; // in bytes: µ is two
};
// The prefix that the text is, whole; nothing for any other text.
std::optional<SiPrefix> SiPrefixNamed(std::string_view text);

// A plain decimal (sign, digits and at most one point, no exponent) followed by a prefix, with
// the prefix written as an exponent: "11m" gives "11e-3". Nothing for any other text.
std::optional<std::string> PrefixAsExponent(std::string_view text);

struct PrefixedReading {
    double value = 0;
    NumberReading reading = NumberReading::None;
    bool prefixed = false; // a prefix scaled the number
};

// ParseNumber's reading, blanks ignored as it ignores them, with a prefix right after a number
// without exponent taken as its power of ten ("11mΩ" reads as 0.011, partly).
PrefixedReading ReadPrefixedNumber(std::string_view text);

// The value of a text that ReadPrefixedNumber reads whole; nothing for any other.
std::optional<double> WhollyPrefixedNumber(std::string_view text);

} // namespace cap
