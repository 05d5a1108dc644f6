/*
 * Checks how doubles become fixed-decimal text and which patterns are accepted for that. Two
 * tables of named rows each feed one parameterised test: the first formats a value by a pattern
 * and compares the whole text, the second compares only a yes or no. Both fixtures build on
 * RequestedLocaleTableTest, and the expected texts use a point as the decimal sign throughout.
 */
#include "engine/number_text.h"

#include "case_name.h"

#include "requested_locale.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace cap;
using namespace cap::test;

namespace {

struct FixedCase {
    const char* name;
    double value;
    const char* pattern;
    // A std::string and not a const char*, because the row for the largest double builds its text
    // at run time.
    std::string expected;
};

using FormatFixedTest = RequestedLocaleTableTest<FixedCase>;

TEST_P(FormatFixedTest, WritesFixedDecimals) {
    EXPECT_EQ(cap::FormatFixed(GetParam().value, GetParam().pattern), GetParam().expected);
}

// The value is first cut to 15 significant digits, and halves then round away from zero. The
// double for 1.005 lies just below 1.005, so rounding it directly would give 1.00; at 15 digits it
// is 1.00500000000000 and gives 1.01. Digits past the 15th are written as zeros: the largest
// double has 309 integer digits, 15 real ones and 294 zeros.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatFixedTest,
    testing::Values(
        FixedCase{"module_esr", 0.02, "#0.00000", "0.02000"},
        FixedCase{"whole", 100, "#0.0", "100.0"},
        FixedCase{"trailing_zeros_kept", 3000, "#0.00", "3000.00"},
        FixedCase{"half_up", 0.125, "#0.00", "0.13"},
        FixedCase{"half_away_from_zero", 0.25, "#0.0", "0.3"},
        FixedCase{"negative_half_away_from_zero", -0.25, "#0.0", "-0.3"},
        FixedCase{"half_judged_on_15_digits", 1.005, "#0.00", "1.01"},
        FixedCase{"negative_half_judged_on_15_digits", -1.005, "#0.00", "-1.01"},
        FixedCase{"below_half", 1234567.891, "#0.00", "1234567.89"},
        FixedCase{"tiny_keeps_one_digit", 0.000000123456, "#0.0000000", "0.0000001"},
        FixedCase{"first_digit_beyond_decimals_rounds_up", 0.00000005, "#0.0000000", "0.0000001"},
        FixedCase{"first_digit_beyond_decimals_rounds_down", 0.000000049, "#0.0000000",
                  "0.0000000"},
        FixedCase{"far_below_decimals", 1e-20, "#0.00", "0.00"},
        FixedCase{"zero", 0, "#0.0000000000000", "0.0000000000000"},
        FixedCase{"negative_rounding_to_zero_has_no_sign", -0.04, "#0.0", "0.0"},
        FixedCase{"negative_zero_has_no_sign", -0.0, "#0.0", "0.0"},
        FixedCase{"carry_adds_digit", 99.96, "#0.0", "100.0"},
        FixedCase{"carry_below_one", 0.96, "#0.0", "1.0"},
        FixedCase{"negative_value", -33941.1255, "#0.00", "-33941.13"},
        FixedCase{"never_an_exponent", 1e20, "#0.0", "100000000000000000000.0"},
        FixedCase{"zeros_beyond_15_digits", 123456789012345678.0, "#0.0", "123456789012346000.0"},
        FixedCase{"zeros_beyond_15_digits_in_decimals", 1.0 / 3, "#0.0000000000000000000",
                  "0.3333333333333330000"},
        FixedCase{"largest_double", std::numeric_limits<double>::max(), "#0.0",
                  "179769313486232" + std::string(294, '0') + ".0"},
        FixedCase{"not_finite_as_zero", std::numeric_limits<double>::quiet_NaN(), "#0.00", "0.00"}),
    CaseName<FixedCase>);

struct PatternCase {
    const char* name;
    const char* pattern;
    bool valid;
};

using FixedPatternTest = RequestedLocaleTableTest<PatternCase>;

TEST_P(FixedPatternTest, AcceptsHashZeroPointAndZeros) {
    EXPECT_EQ(cap::IsFixedPattern(GetParam().pattern), GetParam().valid);
}

// A valid pattern is #0. followed by one or more zeros up to its end, so a missing decimal, a
// missing hash and a trailing character each have a row.
INSTANTIATE_TEST_SUITE_P(Patterns, FixedPatternTest,
                         testing::Values(PatternCase{"one_decimal", "#0.0", true},
                                         PatternCase{"thirteen_decimals", "#0.0000000000000", true},
                                         PatternCase{"no_decimals", "#0.", false},
                                         PatternCase{"no_hash", "0.00", false},
                                         PatternCase{"other_character", "#0.0#", false},
                                         PatternCase{"empty", "", false}),
                         CaseName<PatternCase>);

} // namespace
