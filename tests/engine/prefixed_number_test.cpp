/*
 * Checks two readers of numbers that end in a power-of-ten prefix. ReadPrefixedNumber gives a
 * double and a verdict on how much of the text it took; PrefixAsExponent rewrites the text with an
 * exponent or gives nothing. The first table skips when the requested locale is missing, while the
 * second runs regardless. The two differ on a blank before the prefix: "11 m" is read whole by the
 * first and refused by the second.
 */
#include "engine/prefixed_number.h"

#include "case_name.h"

#include "requested_locale.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

using namespace cap;
using namespace cap::test;

namespace {

struct PrefixedCase {
    const char* name;
    std::string text;
    double expected;
    // Whole when the entire text counted, Partly when a number was read but the rest was not or
    // the value left the range, None when no number starts the text, with 0 as the value.
    NumberReading reading;
};

using PrefixedNumberTest = RequestedLocaleTableTest<PrefixedCase>;

// The value must be the double nearest the decimal ("11m" is the double of 0.011, not
// 11 × 0.001, which lies one step above it).
TEST_P(PrefixedNumberTest, ReadsThePrefixAsItsPowerOfTen) {
    const PrefixedReading read = ReadPrefixedNumber(GetParam().text);
    EXPECT_EQ(read.value, GetParam().expected) << GetParam().text;
    EXPECT_EQ(read.reading, GetParam().reading) << GetParam().text;
}

// The last two rows meet the range differently. "1e308M" keeps 1e308, because a prefix after an
// exponent is not read, as in "1e3k". A 1 with 309 zeros exceeds the largest double even before
// its M, and the value stops at that maximum.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrefixedNumberTest,
    testing::Values(PrefixedCase{"milli", "11m", 0.011, NumberReading::Whole},
                    PrefixedCase{"kilo", "2.2k", 2200, NumberReading::Whole},
                    PrefixedCase{"mega", "1.5M", 1.5e6, NumberReading::Whole},
                    PrefixedCase{"micro_u", "4.7u", 4.7e-6, NumberReading::Whole},
                    PrefixedCase{"micro_sign", "4.7\xc2\xb5", 4.7e-6, NumberReading::Whole},
                    PrefixedCase{"greek_mu", "4.7\xce\xbc", 4.7e-6, NumberReading::Whole},
                    PrefixedCase{"nano", "-3n", -3e-9, NumberReading::Whole},
                    PrefixedCase{"pico", ".5p", 0.5e-12, NumberReading::Whole},
                    PrefixedCase{"blank_before_prefix", "11 m", 0.011, NumberReading::Whole},
                    PrefixedCase{"unit_after_prefix", "12m\xce\xa9", 0.012, NumberReading::Partly},
                    PrefixedCase{"plain_number", "0.02", 0.02, NumberReading::Whole},
                    PrefixedCase{"letter_that_is_no_prefix", "1o", 1, NumberReading::Partly},
                    PrefixedCase{"prefix_after_exponent_is_not_read", "1e3k", 1000,
                                 NumberReading::Partly},
                    PrefixedCase{"exponent_letter_alone", "5e", 5, NumberReading::Partly},
                    PrefixedCase{"prefix_without_number", "k", 0, NumberReading::None},
                    PrefixedCase{"beyond_range", "1e308M", 1e308, NumberReading::Partly},
                    PrefixedCase{"scaled_beyond_range", "1000000000" + std::string(300, '0') + "M",
                                 std::numeric_limits<double>::max(), NumberReading::Partly}),
    CaseName<PrefixedCase>);

struct ExponentCase {
    const char* name;
    std::string text;
    std::optional<std::string> expected;
};

class PrefixAsExponentTest : public testing::TestWithParam<ExponentCase> {};

TEST_P(PrefixAsExponentTest, WritesAWholePrefixedTextWithAnExponent) {
    EXPECT_EQ(PrefixAsExponent(GetParam().text), GetParam().expected);
}

// The digits stay as written and only the prefix is replaced, so "11m" becomes "11e-3" and no
// rounding enters. A text that already has an exponent is refused, since "1e3e3" would be no
// number.
INSTANTIATE_TEST_SUITE_P(Texts, PrefixAsExponentTest,
                         testing::Values(ExponentCase{"milli", "11m", "11e-3"},
                                         ExponentCase{"signed_kilo", "-2.2k", "-2.2e3"},
                                         ExponentCase{"micro_sign", "10\xc2\xb5", "10e-6"},
                                         ExponentCase{"no_prefix", "11", std::nullopt},
                                         ExponentCase{"unit_after_prefix", "12mF", std::nullopt},
                                         ExponentCase{"prefix_after_exponent", "1e3k",
                                                      std::nullopt},
                                         ExponentCase{"prefix_alone", "m", std::nullopt},
                                         ExponentCase{"blank_before_prefix", "11 m", std::nullopt}),
                         CaseName<ExponentCase>);

} // namespace
