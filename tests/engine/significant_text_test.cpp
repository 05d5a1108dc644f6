/*
 * Checks cap::SignificantText against a table of exact texts: each row gives a value, a count of
 * significant digits and the text that must come out. Google Test makes one test of each row, and
 * all of them run the single comparison in RoundsToTheDigits. Rows lie on both sides of the edges
 * between positional and exponent form, so a shifted threshold fails under a named row.
 */
#include "engine/significant_text.h"

#include "case_name.h"

#include "requested_locale.h"

#include <gtest/gtest.h>

#include <limits>

using namespace cap;
using namespace cap::test;

namespace {

struct SignificantTextCase {
    const char* name;
    double value;
    // Significant digits, not decimals: 0.00029 with 4 gives 0.0002900, which has seven decimals.
    int digits;
    const char* expected;
};

using SignificantTextTest = RequestedLocaleTableTest<SignificantTextCase>;

TEST_P(SignificantTextTest, RoundsToTheDigits) {
    EXPECT_EQ(cap::SignificantText(GetParam().value, GetParam().digits), GetParam().expected);
}

// The form follows the rounded value: 999999.7 becomes 1000000 at 4 digits and takes the exponent
// form, while 999949 becomes 999900 and stays positional. Whole digits lost to rounding turn into
// zeros: in 10935 the fourth digit counts tens, so the text is 10940.
INSTANTIATE_TEST_SUITE_P(
    Values, SignificantTextTest,
    testing::Values(SignificantTextCase{"trailing_zeros_kept", 2.7, 4, "2.700"},
                    SignificantTextCase{"whole_with_zeros", 3000, 4, "3000"},
                    SignificantTextCase{"five_digit_whole_rounds_its_unit", 10935, 4, "10940"},
                    SignificantTextCase{"exact_half_away_from_zero", 3.0375, 4, "3.038"},
                    SignificantTextCase{"negative_half_away_from_zero", -3.0375, 4, "-3.038"},
                    SignificantTextCase{"half_of_the_decimal_not_of_the_double", 1.2345, 4,
                                        "1.235"},
                    SignificantTextCase{"just_below_half_rounds_down", 7.53149, 4, "7.531"},
                    SignificantTextCase{"carry_through_nines", 9.9996, 4, "10.00"},
                    SignificantTextCase{"carry_into_exponent_form", 999999.7, 4, "1.000E+06"},
                    SignificantTextCase{"small_positional", 0.00029, 4, "0.0002900"},
                    SignificantTextCase{"smallest_positional", 0.0001, 4, "0.0001000"},
                    SignificantTextCase{"below_positional", 0.00009999, 4, "9.999E-05"},
                    SignificantTextCase{"large_exponent_form", 6.28448e6, 4, "6.284E+06"},
                    SignificantTextCase{"three_digit_exponent", 1.5e-300, 4, "1.500E-300"},
                    SignificantTextCase{"largest_positional", 999949, 4, "999900"},
                    SignificantTextCase{"one_digit", 0.26, 1, "0.3"},
                    SignificantTextCase{"zero_is_bare", 0, 4, "0"},
                    SignificantTextCase{"not_finite_as_zero",
                                        std::numeric_limits<double>::quiet_NaN(), 4, "0"}),
    CaseName<SignificantTextCase>);

} // namespace
