#include "engine/number_text.h"
#include "engine/significant_digits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace cap {
namespace {

// Keeps the digits down to the place 10^-decimals; a dropped part of one half or more
// rounds the magnitude up, so halves go away from zero. Returns false when nothing is left.
bool RoundToDecimals(SignificantDigits& d, int decimals) {
    const int keep = d.exponent + 1 + decimals;
    if (keep >= d.count) {
        return true;
    }
    if (keep < 0) {
        return false;
    }
    const bool roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.count = keep;
    if (!roundUp) {
        return keep > 0; // the first digit of a nonzero value is never 0
    }
    int i = keep - 1;
    for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) {
        d.digits[static_cast<std::size_t>(i)] = '0';
    }
    if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
    } else {
        // All kept digits were 9 (or none was kept): the carry adds a digit in front.
        d.digits[static_cast<std::size_t>(keep)] = '0';
        d.digits[0] = '1';
        ++d.count;
        ++d.exponent;
    }
    return true;
}

// The count of "0" after the pattern's ".".
int PatternDecimals(std::string_view pattern) {
    const auto point = pattern.find('.');
    if (point == std::string_view::npos) {
        return 0;
    }
    return static_cast<int>(
        std::count(pattern.begin() + static_cast<std::ptrdiff_t>(point) + 1, pattern.end(), '0'));
}

// Every place from the highest digit (or the units) down to 10^-decimals, zeros where the
// kept digits end.
std::string WriteFixed(const SignificantDigits& d, int decimals) {
    const int highestPlace = std::max(d.exponent, 0);
    const int lowestPlace = -decimals;
    const int sign = d.negative ? 1 : 0;
    const auto point = static_cast<std::size_t>(sign + highestPlace + 1);
    std::string text(point + 1 + static_cast<std::size_t>(decimals), '0');
    if (d.negative) {
        text[0] = '-';
    }
    text[point] = '.';
    for (int i = 0; i < d.count; ++i) {
        const int place = d.exponent - i;
        if (place < lowestPlace) {
            break;
        }
        const int offset = sign + highestPlace - place + (place < 0 ? 1 : 0);
        text[static_cast<std::size_t>(offset)] = d.digits[static_cast<std::size_t>(i)];
    }
    return text;
}

} // namespace

bool IsFixedPattern(std::string_view pattern) {
    constexpr std::string_view head = "#0.";
    return pattern.size() > head.size() && pattern.substr(0, head.size()) == head &&
           pattern.find_first_not_of('0', head.size()) == std::string_view::npos;
}

// The half is judged on the value rounded to 15 significant digits, as the general form
// shows it: 1.005 (a hair below the half as a double) gives "1.01" with "#0.00", as a user
// reading "1.005" expects. Digits beyond the 15th significant digit are written as zeros.
// A value that rounds to zero gets no minus sign: "0.0", never "-0.0".
std::string FormatFixed(double value, std::string_view pattern) {
    return FixedText(value, PatternDecimals(pattern));
}

std::string FixedText(double value, int decimals) {
    SignificantDigits shown; // zero until a nonzero value survives the rounding
    if (std::isfinite(value) && value != 0) {
        SignificantDigits rounded = RoundToSignificantDigits(value);
        if (RoundToDecimals(rounded, decimals)) {
            shown = rounded;
        }
    }
    return WriteFixed(shown, decimals);
}

} // namespace cap
