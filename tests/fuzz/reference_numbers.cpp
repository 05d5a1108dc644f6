#include "reference_numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace cap::fuzz {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

// The length of the longest prefix "digits with at most one point, at least one digit,
// then optionally E/e, an optional sign and digits"; 0 when there is none.
std::size_t UnsignedNumberLength(std::string_view s) {
    std::size_t i = 0;
    std::size_t digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            ++digits;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            ++j;
        }
        std::size_t k = j;
        while (k < s.size() && IsDigit(s[k])) {
            ++k;
        }
        if (k > j) {
            return k;
        }
    }
    return i;
}

// strtod gives infinity beyond the range; the engine's choice there is the largest double.
double StrtodWithinRange(const std::string& number) {
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isinf(value) ? std::copysign(std::numeric_limits<double>::max(), value) : value;
}

} // namespace

double ReferenceParseNumber(std::string_view text) {
    const std::string s = WithoutBlanks(text);
    std::size_t start = 0;
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        start = 1;
    }
    const std::size_t length = UnsignedNumberLength(std::string_view(s).substr(start));
    if (length == 0) {
        return 0;
    }
    const double magnitude = StrtodWithinRange(s.substr(start, length));
    return negative ? -magnitude : magnitude;
}

Digits15 ReferenceDigits15(double value) {
    // "-d.dddddddddddddde-xxx": printf rounds the exact binary value correctly.
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", value);
    Digits15 d;
    const char* p = text;
    d.negative = *p == '-';
    p += d.negative ? 1 : 0;
    d.digits += *p;
    d.digits.append(p + 2, 14);
    d.exponent = std::atoi(p + 2 + 14 + 1);
    return d;
}

double ReferenceNearest15(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", value);
    return StrtodWithinRange(text);
}

std::string ReferenceFixed(double value, int decimals) {
    // The rounded value as a whole number of steps 10^-decimals, in decimal digits.
    std::string steps = "0";
    bool negative = false;
    if (value != 0) {
        const Digits15 d = ReferenceDigits15(value);
        negative = d.negative;
        // value = D × 10^(exponent − 14) with D the 15 digits read as a whole number.
        const int shift = d.exponent - 14 + decimals;
        if (shift >= 0) {
            steps = d.digits + std::string(static_cast<std::size_t>(shift), '0');
        } else if (-shift <= 15) {
            const std::uint64_t whole = std::strtoull(d.digits.c_str(), nullptr, 10);
            std::uint64_t divisor = 1;
            for (int i = 0; i < -shift; ++i) {
                divisor *= 10;
            }
            const std::uint64_t remainder = whole % divisor;
            const std::uint64_t rounded = whole / divisor + (2 * remainder >= divisor ? 1 : 0);
            steps = std::to_string(rounded);
        }
        // Below that, D < 10^15 is less than half a step: the rounded value is 0.
    }
    const auto width = static_cast<std::size_t>(decimals) + 1;
    if (steps.size() < width) {
        steps.insert(0, width - steps.size(), '0');
    }
    steps.insert(steps.size() - static_cast<std::size_t>(decimals), 1, '.');
    const bool zero = steps.find_first_not_of("0.") == std::string::npos;
    return (negative && !zero) ? "-" + steps : steps;
}

} // namespace cap::fuzz
