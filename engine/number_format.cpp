/*
 * Chooses the writer for a number by its style: RoundTrip and Compact go through std::to_chars,
 * the other styles to the shared text functions.
 */
#include "engine/number_format.h"

#include "engine/number_text.h"
#include "engine/significant_text.h"

#include <array>
#include <charconv>

namespace cap {
namespace {

// to_chars writes as printf does in the C locale, whatever the machine's locale is.
std::string CharsText(double value, std::chars_format format, int precision) {
    std::array<char, 64> buffer{};
    // A negative precision selects the overload that writes the shortest text reading back as the
    // same double; format is then unused.
    const auto result =
        precision < 0
            ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value)
            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return {buffer.data(), result.ptr};
}

} // namespace

std::string FormatNumber(double value, NumberFormat form) {
    switch (form.style) {
    case NumberStyle::RoundTrip:
        return CharsText(value, std::chars_format::general, -1);
    case NumberStyle::General:
        return NumberText(value);
    case NumberStyle::Significant:
        return SignificantText(value, form.digits);
    case NumberStyle::Decimals:
        return FixedText(value, form.digits);
    case NumberStyle::Compact:
        return CharsText(value, std::chars_format::general, form.digits);
    }
    // Reached only by a style outside the enumeration.
    return NumberText(value);
}

} // namespace cap
