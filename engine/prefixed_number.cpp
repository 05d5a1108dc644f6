/*
 * Reads a number with an SI prefix by rewriting the prefix as a decimal exponent and leaving the
 * conversion to ParseNumber. ExtentOf finds where the number ends, the prefix table is matched
 * against what follows, and the two are joined into a text such as "2.2e3" for "2.2k".
 * PrefixAsExponent is strict and takes the text as it stands, while ReadPrefixedNumber drops
 * blanks first and tolerates a rest after the prefix. Without a prefix, or after a number that has
 * its own exponent, ReadPrefixedNumber hands the untouched text to ParseNumber.
 */
#include "engine/prefixed_number.h"

#include <array>

namespace cap {
namespace {

struct PrefixName {
    std::string_view name;
    int exponent;
};

// Both forms of the micro sign: U+00B5 and the Greek letter mu, U+03BC.
constexpr std::array kPrefixes{
    PrefixName{"m", -3},        PrefixName{"u", -6}, PrefixName{"\xc2\xb5", -6},
    PrefixName{"\xce\xbc", -6}, PrefixName{"n", -9}, PrefixName{"p", -12},
    PrefixName{"k", 3},         PrefixName{"M", 6},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// The prefix at the start of the text, whatever follows it.
std::optional<SiPrefix> PrefixAtStart(std::string_view text) {
    // The order of the table does not matter, as no name begins another one. Case does: "m" is -3
    // and "M" is 6.
    for (const PrefixName& prefix : kPrefixes) {
        if (text.starts_with(prefix.name)) {
            return SiPrefix{prefix.exponent, prefix.name.size()};
        }
    }
    return std::nullopt;
}

// Where ParseNumber's number ends in a text without blanks, and whether it has an exponent.
struct NumberExtent {
    std::size_t length = 0; // 0: no number
    bool exponent = false;
};

NumberExtent ExtentOf(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point alone is no number, but "5." and ".5" both are, as one digit on either
    // side is enough.
    if (!digits) {
        return {};
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent counts only once a digit follows it, so j looks ahead while i stays at the
        // end of the mantissa: "2e-3" gives length 4, "2e+" gives length 1 without an exponent.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                ++j;
            }
            return {j, true};
        }
    }
    return {i, false};
}

// Scaling in the text leaves one conversion to double, with no multiplication to round a second
// time.
std::string WithExponent(std::string_view number, int exponent) {
    return std::string(number) + 'e' + std::to_string(exponent);
}

std::string WithoutBlanks(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (!IsBlank(c)) {
            compact.push_back(c);
        }
    }
    return compact;
}

} // namespace

std::optional<SiPrefix> SiPrefixNamed(std::string_view text) {
    const std::optional<SiPrefix> prefix = PrefixAtStart(text);
    if (prefix && prefix->length == text.size()) {
        return prefix;
    }
    return std::nullopt;
}

std::optional<std::string> PrefixAsExponent(std::string_view text) {
    const NumberExtent number = ExtentOf(text);
    if (number.length == 0 || number.exponent) {
        return std::nullopt;
    }
    const std::optional<SiPrefix> prefix = SiPrefixNamed(text.substr(number.length));
    if (!prefix) {
        return std::nullopt;
    }
    return WithExponent(text.substr(0, number.length), prefix->exponent);
}

PrefixedReading ReadPrefixedNumber(std::string_view text) {
    const std::string compact = WithoutBlanks(text);
    const NumberExtent number = ExtentOf(compact);
    const std::optional<SiPrefix> prefix =
        number.length == 0 || number.exponent
            ? std::nullopt
            : PrefixAtStart(std::string_view(compact).substr(number.length));
    if (!prefix) {
        return {ParseNumber(text), ReadingOf(text), false};
    }
    const std::string scaled =
        WithExponent(std::string_view(compact).substr(0, number.length), prefix->exponent);
    // Both lengths are in bytes of the compact text. "11mΩ" has 2 + 1 of its 5 bytes used, so it
    // reads partly.
    const bool rest = number.length + prefix->length < compact.size();
    const NumberReading reading = rest ? NumberReading::Partly : ReadingOf(scaled);
    return {ParseNumber(scaled), reading, true};
}

// A number without a prefix passes too, if ReadingOf finds it whole.
std::optional<double> WhollyPrefixedNumber(std::string_view text) {
    const PrefixedReading read = ReadPrefixedNumber(text);
    if (read.reading != NumberReading::Whole) {
        return std::nullopt;
    }
    return read.value;
}

} // namespace cap
