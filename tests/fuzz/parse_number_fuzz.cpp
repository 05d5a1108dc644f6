// ParseNumber over arbitrary bytes: it must agree with the reference reading (strtod of the
// longest number prefix of the text without its blanks) and give a finite number. The value
// read then goes through NumberText and FormatFixed with every pattern the system uses: read
// from decimal texts, it meets the exact halves (0.125, 2.5) that rounding must get right.

#include "fuzz_check.h"
#include "reference_numbers.h"
#include "text_checks.h"

#include "engine/number_text.h"

#include <cmath>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = cap::ParseNumber(text);
    FUZZ_CHECK(std::isfinite(value),
               "ParseNumber(" + cap::fuzz::Quoted(text) + ") gives " + cap::fuzz::Described(value));
    const double expected = cap::fuzz::ReferenceParseNumber(text);
    FUZZ_CHECK(value == expected, "ParseNumber(" + cap::fuzz::Quoted(text) + ") gives " +
                                      cap::fuzz::Described(value) + ", not " +
                                      cap::fuzz::Described(expected));

    cap::fuzz::CheckNumberTextOf(value);
    for (const int decimals : {1, 2, 5, 7, 10, 13}) {
        cap::fuzz::CheckFormatFixedOf(value, decimals);
    }
    return 0;
}
