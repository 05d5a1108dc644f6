/*
 * Writes a number with a fixed count of significant digits. SignificantText gets the 15-digit
 * decimal form, shortens it with RoundTo, and only then picks positional or exponent form, because
 * a carry can raise the exponent. All steps work on decimal characters, so no binary rounding
 * enters after the first.
 */
#include "engine/significant_text.h"

#include "engine/significant_digits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace cap {
namespace {

constexpr int kFirstExponentForm = 6;
constexpr int kLastPositionalBelowOne = -4;

char& DigitAt(SignificantDigits& d, int i) {
    return d.digits[static_cast<std::size_t>(i)];
}

// Keeps the first `digits` of the 15, rounding the rest away from zero at a half.
void RoundTo(SignificantDigits& d, int digits) {
    // The digit must be read before the fill below overwrites it.
    const bool up = digits < kSignificantDigits && DigitAt(d, digits) >= '5';
    std::fill(d.digits.begin() + digits, d.digits.end(), '0');
    if (!up) {
        return;
    }
    int i = digits - 1;
    for (; i >= 0 && DigitAt(d, i) == '9'; --i) {
        DigitAt(d, i) = '0';
    }
    if (i >= 0) {
        ++DigitAt(d, i);
    } else {
        // All kept digits were 9: 9.996 to three digits becomes 100 with exponent 1, written
        // "10.0".
        DigitAt(d, 0) = '1';
        ++d.exponent;
    }
}

std::string Positional(SignificantDigits& d, int digits) {
    std::string text;
    if (d.exponent < 0) {
        text = "0.";
        // Exponent -3 puts two zeros after the point: 0.00123.
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        for (int i = 0; i < digits; ++i) {
            text += DigitAt(d, i);
        }
        return text;
    }
    // Runs to the units place even when fewer digits are kept, padding with zeros: 12345 to three
    // digits gives "12300".
    for (int i = 0; i <= std::max(d.exponent, digits - 1); ++i) {
        if (i == d.exponent + 1) {
            text += '.';
        }
        text += i < digits ? DigitAt(d, i) : '0';
    }
    return text;
}

std::string ExponentForm(SignificantDigits& d, int digits) {
    std::string text(1, DigitAt(d, 0));
    if (digits > 1) {
        text += '.';
        for (int i = 1; i < digits; ++i) {
            text += DigitAt(d, i);
        }
    }
    text += d.exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(d.exponent);
    // Pads the exponent to at least two digits.
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

} // namespace

std::string SignificantText(double value, int digits) {
    // Zero and non-finite values leave here because RoundToSignificantDigits expects neither.
    if (!std::isfinite(value) || value == 0) {
        return "0";
    }
    digits = std::clamp(digits, 1, kSignificantDigits);
    SignificantDigits d = RoundToSignificantDigits(value);
    RoundTo(d, digits);
    const std::string sign = d.negative ? "-" : "";
    // Uses the rounded exponent: 999999.6 to six digits becomes "1.00000E+06".
    if (d.exponent >= kFirstExponentForm || d.exponent < kLastPositionalBelowOne) {
        return sign + ExponentForm(d, digits);
    }
    return sign + Positional(d, digits);
}

} // namespace cap
