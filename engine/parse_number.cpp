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

// Walks a text as if its blanks, tabs and line feeds had been taken out.
class BlankSkippingCursor {
public:
    explicit BlankSkippingCursor(std::string_view text) : m_text(text) { skipBlanks(); }

    // '\0' past the end, which no part of a number accepts.
    char peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    void advance() {
        ++m_pos;
        skipBlanks();
    }

private:
    void skipBlanks() {
        while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) {
            ++m_pos;
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Collects the characters of the number without its blanks. Ordinary numbers fit the
// inline storage, so reading them allocates nothing; only very long digit runs spill.
class NumberChars {
public:
    void push(char c) {
        if (m_size < m_inline.size()) {
            m_inline[m_size] = c;
        } else {
            if (m_spilled.empty()) {
                m_spilled.assign(m_inline.data(), m_inline.size());
            }
            m_spilled.push_back(c);
        }
        ++m_size;
    }
    // The inline part is never changed after a spill, so it stays valid on shortening.
    void truncate(std::size_t size) {
        m_size = size;
        if (size <= m_inline.size()) {
            m_spilled.clear();
        } else {
            m_spilled.resize(size);
        }
    }
    std::size_t size() const { return m_size; }
    const char* data() const {
        return m_size <= m_inline.size() ? m_inline.data() : m_spilled.data();
    }
    std::string_view view() const { return {data(), m_size}; }

private:
    std::array<char, 64> m_inline{};
    std::string m_spilled;
    std::size_t m_size = 0;
};

// Digits with at most one "." among them; returns the count of digits.
std::size_t CollectMantissa(BlankSkippingCursor& cursor, NumberChars& number) {
    std::size_t digits = 0;
    bool sawPoint = false;
    for (char c = cursor.peek();; c = cursor.peek()) {
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            return digits;
        }
        number.push(c);
        cursor.advance();
    }
}

// An exponent letter counts only when digits follow it (after an optional sign); otherwise
// it and its sign are dropped again and the rest of the text is ignored anyway.
void CollectExponent(BlankSkippingCursor& cursor, NumberChars& number) {
    if (!IsExponentLetter(cursor.peek())) {
        return;
    }
    const std::size_t mantissaEnd = number.size();
    number.push('e');
    cursor.advance();
    if (cursor.peek() == '+' || cursor.peek() == '-') {
        number.push(cursor.peek());
        cursor.advance();
    }
    bool sawDigit = false;
    while (IsDigit(cursor.peek())) {
        sawDigit = true;
        number.push(cursor.peek());
        cursor.advance();
    }
    if (!sawDigit) {
        number.truncate(mantissaEnd);
    }
}

// The power of ten just above the first significant digit, exponent included: positive
// for a text beyond the double range, negative or zero for one too small for it.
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

// from_chars leaves the value unset outside the double range. A text beyond the range
// reads as the largest finite double, one too small for a double reads as 0.
double OutOfRangeValue(std::string_view number) {
    return DecimalMagnitude(number) > 0 ? std::numeric_limits<double>::max() : 0.0;
}

} // namespace

// Only decimal notation with "E"/"e" exponents is read: the system never writes another.
// from_chars is locale-free, so a comma locale cannot change the result.
double ParseNumber(std::string_view text) {
    BlankSkippingCursor cursor(text);
    bool negative = false;
    if (cursor.peek() == '+' || cursor.peek() == '-') {
        negative = cursor.peek() == '-';
        cursor.advance();
    }
    NumberChars number;
    if (CollectMantissa(cursor, number) == 0) {
        return 0;
    }
    CollectExponent(cursor, number);

    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = OutOfRangeValue(number.view());
    }
    return negative ? -value : value;
}

} // namespace cap
