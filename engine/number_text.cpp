/*
 * Writes a double as text in general form. NumberText deals with zero and non-finite values, gets
 * the sign, digits and decimal exponent from RoundToSignificantDigits, and picks one of two
 * writers by the exponent. Both writers append to a fixed buffer and return the next free
 * position. They do not check bounds: the exponent range that NumberText allows for the positional
 * form keeps it within the 32 characters.
 */
#include "engine/number_text.h"
#include "engine/significant_digits.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace cap {
namespace {

// Room for "-d.ddddddddddddddE-308" and for "-0.0000ddddddddddddddd".
using TextBuffer = std::array<char, 32>;

// Digits 270000000000000 give 2. At least one digit is kept, so the writers can rely on digits[0].
int SignificantCount(const SignificantDigits& d) {
    int count = kSignificantDigits;
    while (count > 1 && d.digits[static_cast<std::size_t>(count - 1)] == '0') {
        --count;
    }
    return count;
}

std::size_t WritePositional(const SignificantDigits& d, int count, TextBuffer& text,
                            std::size_t pos) {
    if (d.exponent < 0) {
        text[pos++] = '0';
        text[pos++] = '.';
        // Writes the zeros between the point and the first digit: 0.0025 has exponent -3 and gets
        // two.
        for (int i = -1; i > d.exponent; --i) {
            text[pos++] = '0';
        }
        for (int i = 0; i < count; ++i) {
            text[pos++] = d.digits[static_cast<std::size_t>(i)];
        }
        return pos;
    }
    // Dropped zeros left of the point have to come back: 1200 has the digits 12 and exponent 3, so
    // two zeros are added.
    for (int i = 0; i <= d.exponent; ++i) {
        text[pos++] = i < count ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    // The point appears only if digits remain: 12.5 has 3 digits and exponent 1, and 3 > 2 leaves
    // the 5.
    if (count > d.exponent + 1) {
        text[pos++] = '.';
        for (int i = d.exponent + 1; i < count; ++i) {
            text[pos++] = d.digits[static_cast<std::size_t>(i)];
        }
    }
    return pos;
}

std::size_t WriteExponentForm(const SignificantDigits& d, int count, TextBuffer& text,
                              std::size_t pos) {
    text[pos++] = d.digits[0];
    if (count > 1) {
        text[pos++] = '.';
        for (int i = 1; i < count; ++i) {
            text[pos++] = d.digits[static_cast<std::size_t>(i)];
        }
    }
    text[pos++] = 'E';
    text[pos++] = d.exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(d.exponent);
    // The hundreds digit is written only when needed, the other two in any case: 5 gives 05 and
    // 308 gives 308.
    if (magnitude >= 100) {
        text[pos++] = static_cast<char>('0' + magnitude / 100);
    }
    text[pos++] = static_cast<char>('0' + magnitude / 10 % 10);
    text[pos++] = static_cast<char>('0' + magnitude % 10);
    return pos;
}

} // namespace

// The general form with 15 significant digits ("%.15G"), written without the locale:
// positional for decimal exponents -4 to 14, otherwise with an exponent of at least two
// digits; trailing zeros dropped either way.
std::string NumberText(double value) {
    if (!std::isfinite(value) || value == 0) {
        return "0"; // also -0, which has no sign of its own
    }
    const SignificantDigits d = RoundToSignificantDigits(value);
    const int count = SignificantCount(d);
    TextBuffer text{};
    std::size_t pos = 0;
    if (d.negative) {
        text[pos++] = '-';
    }
    const bool positional = d.exponent >= -4 && d.exponent <= 14;
    pos =
        positional ? WritePositional(d, count, text, pos) : WriteExponentForm(d, count, text, pos);
    // The length is passed along, so the text ends at pos and not at a terminating zero.
    return {text.data(), pos};
}

} // namespace cap
