#include "engine/number_text.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace cap {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsExponentLetter(char c) {
    return c == 'E' || c == 'e';
}
bool IsNumberChar(char c) {
    return IsDigit(c) || c == '.' || c == '+' || c == '-' || IsExponentLetter(c);
}

bool HasBlank(std::string_view text) {
    for (const char c : text) {
        if (IsBlank(c)) {
            return true;
        }
    }
    return false;
}

// The characters that may belong to the number at the start of a text, without its
// blanks. Ordinary numbers fit the inline storage, so reading them allocates nothing; only
// very long digit runs spill to the heap.
class CompactNumber {
public:
    explicit CompactNumber(std::string_view text) {
        for (const char c : text) {
            if (IsBlank(c)) {
                continue;
            }
            if (!IsNumberChar(c)) {
                m_cut = true;
                break; // nothing from here on can be part of the number
            }
            push(c);
        }
    }
    std::string_view view() const {
        return m_spilled.empty() ? std::string_view(m_inline.data(), m_size) : m_spilled;
    }
    // Whether a character that cannot belong to a number ended it before the text's end.
    bool cut() const { return m_cut; }

private:
    void push(char c) {
        if (m_size < m_inline.size()) {
            m_inline[m_size++] = c;
            return;
        }
        if (m_spilled.empty()) {
            m_spilled.assign(m_inline.data(), m_size);
        }
        m_spilled.push_back(c);
    }

    std::array<char, 64> m_inline{};
    std::size_t m_size = 0;
    std::string m_spilled;
    bool m_cut = false;
};

// The power of ten just above the first significant digit, exponent included: positive
// for a number beyond the double range, negative or zero for one too small for it.
std::int64_t DecimalMagnitude(std::string_view number) {
    std::int64_t integerDigits = 0;
    std::int64_t leadingFractionZeros = 0;
    bool significant = false;
    bool inFraction = false;
    std::size_t i = 0;
    for (; i < number.size() && !IsExponentLetter(number[i]); ++i) {
        const char c = number[i];
        if (c == '.') {
            inFraction = true;
        } else if (!significant && c == '0') {
            leadingFractionZeros += inFraction ? 1 : 0;
        } else {
            significant = true;
            integerDigits += inFraction ? 0 : 1;
        }
    }
    const std::int64_t mantissaMagnitude =
        integerDigits > 0 ? integerDigits : -leadingFractionZeros;

    std::int64_t exponent = 0;
    bool negativeExponent = false;
    if (i < number.size()) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
            negativeExponent = number[i] == '-';
            ++i;
        }
        // Saturate: any exponent this large is far beyond the double range either way.
        constexpr std::int64_t saturation = 1'000'000'000'000;
        for (; i < number.size() && exponent < saturation; ++i) {
            exponent = exponent * 10 + (number[i] - '0');
        }
    }
    return mantissaMagnitude + (negativeExponent ? -exponent : exponent);
}

// from_chars leaves the value unset outside the double range. A number beyond the range
// reads as the largest finite double, one too small for a double reads as 0.
double OutOfRangeValue(std::string_view number) {
    return DecimalMagnitude(number) > 0 ? std::numeric_limits<double>::max() : 0.0;
}

// A text without blanks. Past an optional sign, from_chars reads exactly the longest
// prefix of digits with at most one point and an optional exponent ("1e" reads as 1) once
// the text is known to start with a digit or a point: that excludes a second sign and the
// words "inf" and "nan", which from_chars would take.
struct CompactReading {
    double value = 0;
    NumberReading reading = NumberReading::None;
};

CompactReading ReadCompact(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    if (first == last || !(IsDigit(*first) || *first == '.')) {
        return {};
    }
    double value = 0; // also for a lone "." that from_chars refuses
    const auto result = std::from_chars(first, last, value);
    NumberReading reading = result.ptr == last ? NumberReading::Whole : NumberReading::Partly;
    if (result.ec == std::errc::invalid_argument) {
        reading = NumberReading::None;
    } else if (result.ec == std::errc::result_out_of_range) {
        value = OutOfRangeValue({first, static_cast<std::size_t>(result.ptr - first)});
        reading = NumberReading::Partly;
    }
    return {negative ? -value : value, reading};
}

CompactReading Read(std::string_view text) {
    if (!HasBlank(text)) {
        return ReadCompact(text); // the usual field text, read in place
    }
    const CompactNumber number(text);
    CompactReading read = ReadCompact(number.view());
    if (number.cut() && read.reading == NumberReading::Whole) {
        read.reading = NumberReading::Partly;
    }
    return read;
}

} // namespace

// Only decimal notation with "E"/"e" exponents is read: the system never writes another.
// from_chars is locale-free, so a comma locale cannot change the result.
double ParseNumber(std::string_view text) {
    return Read(text).value;
}

NumberReading ReadingOf(std::string_view text) {
    return Read(text).reading;
}

} // namespace cap
