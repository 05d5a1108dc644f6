/*
 * Checks written number texts at two levels. CheckFixedText and CheckNumberTextForm judge the form
 * from the text alone and that ParseNumber reads back what it shows, which serves callers that do
 * not know the value behind it. CheckFormatFixedOf and CheckNumberTextOf start from a value, have
 * the engine write it, apply those form checks and then compare with the reference results. The
 * Read functions only take a text apart and return nullopt for a wrong form; the failure is
 * reported by the check that called them.
 */
#include "text_checks.h"

#include "fuzz_check.h"
#include "reference_numbers.h"

#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace cap::fuzz {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives 0 when from is at or past the end, so callers need no bounds check of their own.
std::size_t DigitRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - from;
}

std::string Context(std::string_view what, std::string_view text) {
    return std::string(what) + " wrote " + Quoted(text);
}

// The double nearest to the decimal the text shows, by from_chars, which must take the
// whole text; beyond the range, the largest double with the sign (ParseNumber's choice).
double ShownValue(std::string_view text, std::string_view what) {
    double value = 0;
    // from_chars ignores the locale and stops at the first character that does not fit, so "1.5x"
    // gives no error and is caught only by the check of end. When the number is out of range it
    // leaves value untouched, which is why value is set by hand below.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    FUZZ_CHECK(error == std::errc() || error == std::errc::result_out_of_range,
               Context(what, text) + ", which is no number");
    FUZZ_CHECK(end == text.data() + text.size(),
               Context(what, text) + ", which is more than a number");
    if (error == std::errc::result_out_of_range) {
        // Only a value beyond the range can come here: no written text is that small.
        value = text.front() == '-' ? -std::numeric_limits<double>::max()
                                    : std::numeric_limits<double>::max();
    }
    return value;
}

void CheckReadsBackAsShown(std::string_view text, std::string_view what) {
    const double shown = ShownValue(text, what);
    const double read = cap::ParseNumber(text);
    // Compared exactly: both conversions must reach the double nearest to the same decimal, so a
    // difference in the last bit is a failure.
    FUZZ_CHECK(read == shown, Context(what, text) + ": ParseNumber gives " + Described(read) +
                                  ", the text shows " + Described(shown));
}

// A NumberText text taken apart: its significant digits and the power of ten of the first.
struct ShownDigits {
    bool negative = false;
    std::string digits; // no leading or trailing zeros
    // 1200 and 0.0012 both have the digits "12", with exponents 3 and -3.
    int exponent = 0;
    bool exponentForm = false;
};

// Positional: integer digits ("0" or no leading zero), then optionally "." and digits that do
// not end in "0".
std::optional<ShownDigits> ReadPositional(std::string_view body) {
    const std::size_t integerLength = DigitRun(body, 0);
    // Refuses ".5" and "007", but lets the single zero of "0.5" pass.
    if (integerLength == 0 || (integerLength > 1 && body[0] == '0')) {
        return std::nullopt;
    }
    std::string_view fraction;
    if (integerLength < body.size()) {
        if (body[integerLength] != '.') {
            return std::nullopt;
        }
        fraction = body.substr(integerLength + 1);
        // Refuses "1.", "1.2.3" and "1.50": a general form has no bare point and no padding.
        if (fraction.empty() || DigitRun(fraction, 0) != fraction.size() ||
            fraction.back() == '0') {
            return std::nullopt;
        }
    }
    ShownDigits shown;
    const std::string_view integer = body.substr(0, integerLength);
    if (integer != "0") {
        shown.digits = std::string(integer) + std::string(fraction);
        shown.exponent = static_cast<int>(integerLength) - 1;
    } else {
        const std::size_t firstNonzero = fraction.find_first_not_of('0');
        // A fraction of zeros was already refused for its last digit, so only a bare "0" gets
        // here. CheckNumberTextForm accepts "0" before reading it, which leaves "-0" to fail here.
        if (firstNonzero == std::string_view::npos) {
            return std::nullopt; // "0" itself has no point
        }
        shown.digits = std::string(fraction.substr(firstNonzero));
        shown.exponent = -static_cast<int>(firstNonzero) - 1;
    }
    // Only whole numbers such as 1200 still end in zeros here; they are place holders and must not
    // count towards the 15 digits.
    shown.digits.erase(shown.digits.find_last_not_of('0') + 1);
    return shown;
}

// Exponent form: a nonzero digit, optionally "." and digits that do not end in "0", "E", a
// sign, and two or more digits, without a leading zero beyond two.
std::optional<ShownDigits> ReadExponentForm(std::string_view body) {
    // The body must contain an "E": without one, e + 1 would wrap to 0 and the whole body would be
    // taken for the exponent.
    const std::size_t e = body.find('E');
    const std::string_view mantissa = body.substr(0, e);
    const std::string_view exponent = body.substr(e + 1);
    if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9') {
        return std::nullopt;
    }
    std::string digits(1, mantissa[0]);
    if (mantissa.size() > 1) {
        // For a mantissa of two characters this is empty, so "1.E+20" is refused.
        const std::string_view fraction = mantissa.substr(2);
        if (mantissa[1] != '.' || fraction.empty() || DigitRun(fraction, 0) != fraction.size() ||
            fraction.back() == '0') {
            return std::nullopt;
        }
        digits += fraction;
    }
    // The length includes the sign, so two to four digits pass, and stoi below gets nothing but
    // digits that fit an int. "E+05" is accepted, "E+005" is not.
    if (exponent.size() < 3 || exponent.size() > 5 || (exponent[0] != '+' && exponent[0] != '-') ||
        DigitRun(exponent, 1) != exponent.size() - 1 ||
        (exponent.size() > 3 && exponent[1] == '0')) {
        return std::nullopt;
    }
    ShownDigits shown;
    shown.digits = digits;
    shown.exponent = std::stoi(std::string(exponent.substr(1)));
    shown.exponent = exponent[0] == '-' ? -shown.exponent : shown.exponent;
    shown.exponentForm = true;
    return shown;
}

// The sign is taken off here, so both readers expect an unsigned body and refuse a second minus.
std::optional<ShownDigits> ReadNumberText(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view body = text.substr(negative ? 1 : 0);
    auto shown =
        body.find('E') == std::string_view::npos ? ReadPositional(body) : ReadExponentForm(body);
    if (shown) {
        shown->negative = negative;
    }
    return shown;
}

} // namespace

// Two decimals give "#0.00". The count must not be negative, since the cast would turn it into a
// huge length.
std::string FixedPattern(int decimals) {
    return "#0." + std::string(static_cast<std::size_t>(decimals), '0');
}

void CheckFixedText(std::string_view text, int decimals, std::string_view what) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t integerStart = negative ? 1 : 0;
    const std::size_t integerLength = DigitRun(text, integerStart);
    // In "-12.50" the integer starts at 1 and has 2 digits, so the point is at 3 and two
    // characters follow it.
    const std::size_t point = integerStart + integerLength;
    FUZZ_CHECK(integerLength > 0 && (integerLength == 1 || text[integerStart] != '0'),
               Context(what, text) + ": no integer digits, or a leading zero");
    FUZZ_CHECK(point < text.size() && text[point] == '.', Context(what, text) + ": no point");
    // The first count covers everything after the point, the second only digits, so "1.2x" fails
    // for two decimals although its length is right.
    FUZZ_CHECK(text.size() - point - 1 == static_cast<std::size_t>(decimals) &&
                   DigitRun(text, point + 1) == static_cast<std::size_t>(decimals),
               Context(what, text) + ": not exactly " + std::to_string(decimals) + " decimals");
    // "-0.01" passes, "-0.00" does not: a value that rounds to zero loses its sign.
    FUZZ_CHECK(!negative || text.find_first_not_of("-0.") != std::string_view::npos,
               Context(what, text) + ": a minus sign before zero");
    CheckReadsBackAsShown(text, what);
}

void CheckNumberTextForm(std::string_view text, std::string_view what) {
    if (text == "0") {
        return;
    }
    const auto shown = ReadNumberText(text);
    FUZZ_CHECK(shown.has_value(), Context(what, text) + ", which is no general form");
    FUZZ_CHECK(shown->digits.size() <= 15, Context(what, text) + ": over 15 digits");
    // The exponent decides the form: 0.0001 (-4) and 10^14 are positional, 0.00001 (-5) and 10^15
    // are not.
    FUZZ_CHECK(shown->exponentForm == (shown->exponent < -4 || shown->exponent > 14),
               Context(what, text) + ": positional and exponent form swapped");
    CheckReadsBackAsShown(text, what);
}

void CheckNumberTextOf(double value) {
    const std::string text = cap::NumberText(value);
    const std::string what = "NumberText(" + Described(value) + ")";
    // Negative zero also compares equal to 0 and must be written without its sign.
    // ReferenceDigits15 is meant for nonzero values, so zero ends here.
    if (value == 0) {
        FUZZ_CHECK(text == "0", Context(what, text));
        return;
    }
    CheckNumberTextForm(text, what);
    const auto shown = ReadNumberText(text);
    Digits15 expected = ReferenceDigits15(value);
    // The reference always has 15 digits, so 2.5 comes as "250000000000000" and is cut to "25" to
    // match the digits read from the text.
    expected.digits.erase(expected.digits.find_last_not_of('0') + 1);
    FUZZ_CHECK(shown->negative == expected.negative && shown->digits == expected.digits &&
                   shown->exponent == expected.exponent,
               Context(what, text) + ", rounded to 15 digits it is " + expected.digits + " at 10^" +
                   std::to_string(expected.exponent));
    const double read = cap::ParseNumber(text);
    // Not compared with value itself, which may need more than 15 digits: 0.1 + 0.2 is written as
    // 0.3 and must read back as the double nearest to 0.3.
    const double nearest = ReferenceNearest15(value);
    FUZZ_CHECK(read == nearest, Context(what, text) + ": reads back as " + Described(read) +
                                    ", not as " + Described(nearest));
}

void CheckFormatFixedOf(double value, int decimals) {
    const std::string pattern = FixedPattern(decimals);
    const std::string text = cap::FormatFixed(value, pattern);
    const std::string what = "FormatFixed(" + Described(value) + ", \"" + pattern + "\")";
    // The form is checked first, so a malformed text fails with the rule it broke; the comparison
    // below then catches wrong digits, such as 0.125 with two decimals not giving "0.13".
    CheckFixedText(text, decimals, what);
    const std::string expected = ReferenceFixed(value, decimals);
    FUZZ_CHECK(text == expected, Context(what, text) + ", not " + Quoted(expected));
}

} // namespace cap::fuzz
