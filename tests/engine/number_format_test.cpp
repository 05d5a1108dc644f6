/*
 * Checks the text FormatNumber gives for a value in each of several formats, one table row per
 * check. The rows run on a fixture that skips when the requested locale is not installed, so the
 * expected texts, decimal point included, must hold under whichever locale the environment names.
 * A row carries its format as a value, so ready-made formats and those built by DecimalsFormat
 * share one test body.
 */
#include "engine/number_format.h"

#include "case_name.h"

#include "requested_locale.h"

#include <gtest/gtest.h>

#include <limits>

using namespace cap;
using namespace cap::test;

namespace {

struct NumberFormatCase {
    const char* name;
    double value;
    NumberFormat form;
    const char* expected;
};

using NumberFormatTest = RequestedLocaleTableTest<NumberFormatCase>;

// Each purpose's form on the values where the forms part ways: trailing zeros, the step to
// an exponent, digits beyond the fourth and beyond the fifteenth.
TEST_P(NumberFormatTest, WritesThePurposesForm) {
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().form), GetParam().expected);
}

// Its decimal digits never end, so the expected text shows where a format stops: sixteen threes in
// the exact form, fifteen in the field form.
constexpr double kThird = 1.0 / 3.0;

// The double nearest 1.005 lies just below it, so rounding the stored value would give 1.00; the
// expected 1.01 rounds the decimal that is shown.
INSTANTIATE_TEST_SUITE_P(
    Forms, NumberFormatTest,
    testing::Values(
        NumberFormatCase{"exact_keeps_every_digit", kThird, kExactFormat, "0.3333333333333333"},
        NumberFormatCase{"exact_shortest_tenth", 0.1, kExactFormat, "0.1"},
        NumberFormatCase{"exact_small_in_exponent_form", 1e-5, kExactFormat, "1e-05"},
        NumberFormatCase{"field_fifteen_digits", kThird, kFieldFormat, "0.333333333333333"},
        NumberFormatCase{"field_drops_zeros", 2.7, kFieldFormat, "2.7"},
        NumberFormatCase{"field_exponent_upper_case", 1e15, kFieldFormat, "1E+15"},
        NumberFormatCase{"result_keeps_zeros", 2.7, kResultFormat, "2.700"},
        NumberFormatCase{"result_rounds_the_decimal_half", 1.2345, kResultFormat, "1.235"},
        NumberFormatCase{"result_exponent_from_a_million", 6.28448e6, kResultFormat, "6.284E+06"},
        NumberFormatCase{"result_not_finite_as_zero", std::numeric_limits<double>::infinity(),
                         kResultFormat, "0"},
        NumberFormatCase{"tick_drops_zeros", 2.5, kTickFormat, "2.5"},
        NumberFormatCase{"tick_four_digits", 1234.56, kTickFormat, "1235"},
        NumberFormatCase{"tick_exponent_lower_case", 25000, kTickFormat, "2.5e+04"},
        NumberFormatCase{"tick_float_noise_gone", 0.1 + 0.2, kTickFormat, "0.3"},
        NumberFormatCase{"sum_shows_a_miss_of_a_hundredth", 100.005, kSumFormat, "100.005"},
        NumberFormatCase{"sum_whole", 100, kSumFormat, "100"},
        NumberFormatCase{"decimals_pad", 12.3, DecimalsFormat(2), "12.30"},
        NumberFormatCase{"decimals_round_the_shown_half", 1.005, DecimalsFormat(2), "1.01"},
        NumberFormatCase{"decimals_no_negative_zero", -0.01, DecimalsFormat(1), "0.0"}),
    CaseName<NumberFormatCase>);

} // namespace
