#include "engine/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace cap {

// The general form with 15 significant digits is what to_chars writes with that precision
// (the "%.15g" rules: positional for exponents -4 to 14, trailing zeros dropped, exponent
// with at least two digits), locale-free; only the exponent letter is written upper case.
std::string NumberText(double value) {
    if (!std::isfinite(value) || value == 0) {
        return "0"; // also -0, which has no sign of its own
    }
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    if (const auto e = text.find('e'); e != std::string::npos) {
        text[e] = 'E';
    }
    return text;
}

} // namespace cap
