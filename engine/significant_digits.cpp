#include "engine/significant_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace cap {
namespace {

constexpr std::size_t kMaxDigits = 17; // of the shortest form of a double

struct DecimalForm {
    std::array<char, kMaxDigits> digits;
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// Reads what to_chars writes in scientific form: "-d.ddde-xx", "de+xx".
DecimalForm ReadScientific(const char* p) {
    DecimalForm form;
    form.negative = *p == '-';
    p += form.negative ? 1 : 0;
    form.digits[0] = *p++;
    form.count = 1;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p) {
            form.digits[static_cast<std::size_t>(form.count++)] = *p;
        }
    }
    ++p; // the 'e'
    const bool negativeExponent = *p++ == '-';
    int exponent = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    form.exponent = negativeExponent ? -exponent : exponent;
    return form;
}

SignificantDigits FromForm(const DecimalForm& form) {
    SignificantDigits d;
    std::copy_n(form.digits.begin(), std::min(form.count, kSignificantDigits), d.digits.begin());
    d.exponent = form.exponent;
    d.negative = form.negative;
    return d;
}

// Rounds the 16 or 17 digits of a shortest form to 15, a half going up; a carry out of
// the first digit makes it "1" and raises the exponent.
SignificantDigits RoundShortest(const DecimalForm& form) {
    SignificantDigits d = FromForm(form);
    if (form.digits[kSignificantDigits] < '5') {
        return d;
    }
    int i = kSignificantDigits - 1;
    for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) {
        d.digits[static_cast<std::size_t>(i)] = '0';
    }
    if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
    } else {
        d.digits[0] = '1';
        ++d.exponent;
    }
    return d;
}

// Writes the scientific form, at most precision digits after the point, 0 terminated.
template <typename... Precision> DecimalForm Scientific(double value, Precision... precision) {
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, value,
                                      std::chars_format::scientific, precision...);
    *result.ptr = '\0';
    return ReadScientific(buffer.data());
}

// The exact rounding, from to_chars with a precision: slower, and always right.
SignificantDigits RoundExactly(double value) {
    return FromForm(Scientific(value, kSignificantDigits - 1));
}

} // namespace

// The shortest form that reads back as the double is much faster to get than a rounding
// with a precision, and for normal doubles it rounds to the same 15 digits: 15-digit
// decimals lie more than four double steps apart, so the shortest form, within half a step
// of the value, has the same nearest 15-digit decimal, unless it is itself a half way
// point (16 digits ending in 5). That case, and subnormals, take the exact way.
SignificantDigits RoundToSignificantDigits(double value) {
    if (std::fabs(value) < std::numeric_limits<double>::min()) {
        return RoundExactly(value);
    }
    const DecimalForm form = Scientific(value);
    if (form.count <= kSignificantDigits) {
        return FromForm(form);
    }
    if (form.count == kSignificantDigits + 1 && form.digits[kSignificantDigits] == '5') {
        return RoundExactly(value);
    }
    return RoundShortest(form);
}

} // namespace cap
