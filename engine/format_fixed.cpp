#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace cap {
namespace {

constexpr int kSignificantDigits = 15;

// A value as 15 significant decimal digits d1 d2 ... with d1 at the place 10^exponent.
struct SignificantDigits {
    // One spare place for the carry of a rounding that adds a digit in front.
    std::array<char, kSignificantDigits + 1> digits{'0', '0', '0', '0', '0', '0', '0', '0',
                                                    '0', '0', '0', '0', '0', '0', '0', '0'};
    int count = kSignificantDigits;
    int exponent = 0;
    bool negative = false;
};

// The value rounded to 15 significant digits; to_chars writes them as "-d.ddd...e-xx".
SignificantDigits ToSignificantDigits(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const char* p = buffer.data();
    SignificantDigits d;
    d.negative = *p == '-';
    p += d.negative ? 1 : 0;
    d.digits[0] = *p;
    p += 2; // the digit and the point
    std::copy(p, p + kSignificantDigits - 1, d.digits.begin() + 1);
    p += kSignificantDigits - 1 + 1; // the digits and the 'e'
    if (*p == '+') {
        ++p; // from_chars takes a minus sign only
    }
    std::from_chars(p, result.ptr, d.exponent);
    return d;
}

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

// The digit at the place 10^place; places beyond the 15 significant digits are 0.
char DigitAt(const SignificantDigits& d, int place) {
    const int index = d.exponent - place;
    return index >= 0 && index < d.count ? d.digits[static_cast<std::size_t>(index)] : '0';
}

int PatternDecimals(std::string_view pattern) {
    const auto point = pattern.find('.');
    if (point == std::string_view::npos) {
        return -1;
    }
    const auto zeros =
        std::count(pattern.begin() + static_cast<std::ptrdiff_t>(point) + 1, pattern.end(), '0');
    return static_cast<int>(zeros);
}

std::string WriteFixed(const SignificantDigits& d, int decimals) {
    const int highestPlace = std::max(d.exponent, 0);
    const int lowestPlace = decimals < 0 ? 0 : -decimals;
    std::string text;
    text.reserve(static_cast<std::size_t>(highestPlace + 3 + std::max(decimals, 0)));
    if (d.negative) {
        text += '-';
    }
    for (int place = highestPlace; place >= lowestPlace; --place) {
        if (place == -1) {
            text += '.';
        }
        text += DigitAt(d, place);
    }
    if (decimals == 0) {
        text += '.';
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
    const int decimals = PatternDecimals(pattern);
    SignificantDigits shown; // zero until a nonzero value survives the rounding
    if (std::isfinite(value) && value != 0) {
        SignificantDigits rounded = ToSignificantDigits(value);
        if (RoundToDecimals(rounded, std::max(decimals, 0))) {
            shown = rounded;
        }
    }
    return WriteFixed(shown, decimals);
}

} // namespace cap
