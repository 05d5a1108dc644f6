/*
 * Builds the excerpt one character at a time from bytes that may not be valid UTF-8. For each step
 * SequenceLength measures the next character, Shown escapes it if needed, and the loop moves past
 * it. A length of 0 marks a bad byte, which is escaped and skipped alone, so the loop always
 * advances and reading resumes at the very next byte.
 */
#include "text/message_excerpt.h"

#include <array>
#include <cstdio>

namespace cap {
namespace {

std::string HexEscape(unsigned char byte) {
    // Room for the four characters of \xHH and the terminating null.
    std::array<char, 8> escape{};
    std::snprintf(escape.data(), escape.size(), "\\x%02x", byte);
    return escape.data();
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of text, or 0. Overlong
// forms, surrogates and values beyond U+10FFFF are not UTF-8.
std::size_t SequenceLength(std::string_view text) {
    // The text must not be empty; MessageExcerpt calls this only while bytes remain.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t value = 0;
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms,
    // and 0xF5 upwards would exceed U+10FFFF; all of them end in the last branch.
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 80 A6 gives 0x2, then 0x80, then 0x2026, the
        // ellipsis.
        value = (value << 6) | (byte & 0x3Fu);
    }
    // Two-byte forms need no check here, because a lead of at least 0xC2 already means a value of
    // 0x80 or more.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (overlong || surrogate || value > 0x10FFFF) {
        return 0;
    }
    return length;
}

// One character of the excerpt, escaped where it must be.
std::string Shown(std::string_view sequence) {
    const auto first = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1 && (first < 0x20 || first == 0x7F)) {
        return HexEscape(first);
    }
    if (sequence.size() == 1 && (first == '\\' || first == '"')) {
        return std::string{'\\', sequence[0]};
    }
    // The C1 controls U+0080 to U+009F move the cursor on some terminals too.
    if (sequence.size() == 2 && first == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0) {
        return HexEscape(first) + HexEscape(static_cast<unsigned char>(sequence[1]));
    }
    return std::string(sequence);
}

} // namespace

std::string MessageExcerpt(std::string_view utf8, std::size_t characters) {
    std::string excerpt;
    std::size_t shown = 0;
    while (!utf8.empty()) {
        // Tested only while input remains, so a value of exactly the allowed length gets no
        // ellipsis.
        if (shown == characters) {
            return excerpt + "…";
        }
        const std::size_t length = SequenceLength(utf8);
        excerpt += length == 0 ? HexEscape(static_cast<unsigned char>(utf8[0]))
                               : Shown(utf8.substr(0, length));
        utf8.remove_prefix(length == 0 ? 1 : length);
        // Counts characters of the input, not of the output: a bad byte counts once although it
        // shows as four characters.
        ++shown;
    }
    return excerpt;
}

} // namespace cap
