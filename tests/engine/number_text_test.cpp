/*
 * Checks the text that a double gets in general form: at most 15 significant digits, no trailing
 * zeros, and an exponent once the number is too large or too small for plain digits. Each case
 * runs under the environment's locale and is skipped where that locale is not installed.
 */
#include "engine/number_text.h"

#include "case_name.h"

#include "requested_locale.h"

#include <gtest/gtest.h>

#include <limits>

using namespace cap;
using namespace cap::test;

namespace {

struct NumberTextCase {
    const char* name;
    double value;
    const char* expected;
};

using NumberTextTest = RequestedLocaleTableTest<NumberTextCase>;

TEST_P(NumberTextTest, WritesTheGeneralForm) {
    EXPECT_EQ(cap::NumberText(GetParam().value), GetParam().expected);
}

// The form is chosen after rounding to 15 digits: 999999999999999.5 rounds up to 1E+15 and takes
// an exponent, while 99999999999999.95 becomes 100000000000000, which still fits. At the small end
// 0.0001 stays plain and 0.00001 turns into 1E-05; exponents have at least two digits.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    testing::Values(
        NumberTextCase{"whole", 3, "3"}, NumberTextCase{"zero", 0, "0"},
        NumberTextCase{"negative_zero", -0.0, "0"}, NumberTextCase{"decimal", 2.7, "2.7"},
        NumberTextCase{"below_one", 0.47, "0.47"}, NumberTextCase{"negative", -12.5, "-12.5"},
        NumberTextCase{"third", 1.0 / 3, "0.333333333333333"},
        NumberTextCase{"rounded_up_last_digit", 2.0 / 3, "0.666666666666667"},
        NumberTextCase{"binary_noise_dropped", 0.1 + 0.2, "0.3"},
        NumberTextCase{"largest_positional", 123456789012345, "123456789012345"},
        NumberTextCase{"rounding_carries_into_new_digit", 99999999999999.95, "100000000000000"},
        NumberTextCase{"rounding_reaches_exponent_form", 999999999999999.5, "1E+15"},
        NumberTextCase{"exponent_form_large", 1e15, "1E+15"},
        NumberTextCase{"exponent_with_mantissa", 1.5e20, "1.5E+20"},
        NumberTextCase{"smallest_positional", 0.0001, "0.0001"},
        NumberTextCase{"exponent_form_small", 0.00001, "1E-05"},
        NumberTextCase{"negative_exponent_form", -2.5e-7, "-2.5E-07"},
        NumberTextCase{"three_digit_exponent", 1e300, "1E+300"},
        NumberTextCase{"largest_double", std::numeric_limits<double>::max(),
                       "1.79769313486232E+308"},
        NumberTextCase{"not_finite_as_zero", std::numeric_limits<double>::infinity(), "0"}),
    CaseName<NumberTextCase>);

} // namespace
