/*
 * Checks how a typed text becomes a number, in two tables that belong together. The first gives
 * the value read from the longest usable beginning of the text, with 0 where there is none. The
 * second tells whether that value stands for the whole text, for a part of it or for nothing,
 * which the value alone cannot tell, since "abc" and "0" both read as 0. Both run under the
 * environment's locale.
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

struct ParseCase {
    const char* name;
    // A std::string, not a literal, so that rows can be built from kHundredDigits.
    std::string text;
    double expected;
};

using ParseNumberTest = RequestedLocaleTableTest<ParseCase>;

TEST_P(ParseNumberTest, ReadsTheNumberTheTextBeginsWith) {
    // The comparison is exact, so a decimal text must give the same double as the literal in the
    // row. It does not tell −0 from 0, so the sign of a result that vanishes is left open.
    EXPECT_EQ(cap::ParseNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

// A number beyond the range of a double is read as this limit with its sign, not as infinity.
constexpr double kMax = std::numeric_limits<double>::max();
// A 1 and 99 zeros, 100 characters with the value 1e99.
const std::string kHundredDigits = "1" + std::string(99, '0');

// Blanks are skipped wherever they stand, so "1 e - 3" is 0.001. An exponent letter without digits
// after it is dropped along with its sign: "1e+" is 1. Range is judged on the digits and the
// exponent together: "1000e306" is 1e309 and is held at the limit, although 306 alone would fit,
// while "0.00001e312" is 1e307 and is read as it stands, although 312 alone would not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    testing::Values(
        ParseCase{"whole", "400", 400}, ParseCase{"unit_after", "0.1A", 0.1},
        ParseCase{"point_first", ".5", 0.5}, ParseCase{"point_last", "5.", 5},
        ParseCase{"negative", "-0.9", -0.9}, ParseCase{"plus_sign", "+7", 7},
        ParseCase{"blank_after_sign", "- 5", -5}, ParseCase{"exponent", "1.5e3", 1500},
        ParseCase{"negative_exponent", "2.5E-3", 0.0025},
        ParseCase{"letter_without_digits", "1e", 1},
        ParseCase{"letter_and_sign_without_digits", "1e+", 1},
        ParseCase{"second_point", "1.2.3", 1.2}, ParseCase{"two_signs", "--1", 0},
        ParseCase{"empty", "", 0}, ParseCase{"blanks_only", " \t\n", 0},
        ParseCase{"letters", "abc", 0}, ParseCase{"empty_marker", "N", 0},
        ParseCase{"comma_is_no_point", "1,5", 1}, ParseCase{"blank_in_digits", "1 000", 1000},
        ParseCase{"tab_and_line_feed", "\t2.7\n", 2.7},
        ParseCase{"blanks_in_exponent", "1 e - 3", 0.001}, ParseCase{"point_alone", ".", 0},
        ParseCase{"hexadecimal_prefix", "0x10", 0}, ParseCase{"other_exponent_letter", "1d3", 1},
        ParseCase{"infinity_word", "inf", 0}, ParseCase{"nan_word", "nan", 0},
        ParseCase{"longer_than_inline_storage", kHundredDigits, 1e99},
        ParseCase{"long_with_dropped_exponent", kHundredDigits + "e+", 1e99},
        ParseCase{"beyond_range", "1e999", kMax},
        ParseCase{"beyond_range_negative", "-1e999", -kMax},
        ParseCase{"beyond_range_by_digits", "1000e306", kMax},
        ParseCase{"huge_exponent", "1e99999999999999999999", kMax},
        ParseCase{"in_range_small_mantissa", "0.00001e312", 1e307},
        ParseCase{"too_small", "1e-400", 0}, ParseCase{"too_small_by_digits", "0.001e-322", 0},
        ParseCase{"huge_negative_exponent", "-1e-99999999999999999999", 0},
        ParseCase{"subnormal", "1e-310", 1e-310}),
    CaseName<ParseCase>);

// Whether the number read is all the text says: what the window marks as not read whole.
struct ReadingCase {
    const char* name;
    std::string text;
    NumberReading expected;
};

using ReadingTest = RequestedLocaleTableTest<ReadingCase>;

TEST_P(ReadingTest, SaysHowMuchOfTheTextIsRead) {
    EXPECT_EQ(cap::ReadingOf(GetParam().text), GetParam().expected) << GetParam().text;
}

// Blanks do not count as unread text, but a comma, a unit or a lone exponent letter does. A number
// held at the limit or lost to 0, such as "1e999" or "1e-400", is Partly although each character
// belongs to it, because the value is not the one written. None means that no number could begin,
// as with a lone sign or point.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingTest,
    testing::Values(ReadingCase{"whole", "400", NumberReading::Whole},
                    ReadingCase{"point_last", "5.", NumberReading::Whole},
                    ReadingCase{"signed_exponent", "-2.5E-3", NumberReading::Whole},
                    ReadingCase{"blanks_anywhere", " - 1 000 \t", NumberReading::Whole},
                    ReadingCase{"subnormal", "1e-310", NumberReading::Whole},
                    ReadingCase{"letter_after", "1o", NumberReading::Partly},
                    ReadingCase{"letter_after_blank", "1 o", NumberReading::Partly},
                    ReadingCase{"unit_after", "0.1A", NumberReading::Partly},
                    ReadingCase{"comma", "1,5", NumberReading::Partly},
                    ReadingCase{"exponent_without_digits", "1e", NumberReading::Partly},
                    ReadingCase{"second_point", "1.2.3", NumberReading::Partly},
                    ReadingCase{"beyond_range", "1e999", NumberReading::Partly},
                    ReadingCase{"too_small", "1e-400", NumberReading::Partly},
                    ReadingCase{"long_digits_then_letter", kHundredDigits + "x",
                                NumberReading::Partly},
                    ReadingCase{"letters", "abc", NumberReading::None},
                    ReadingCase{"point_alone", ".", NumberReading::None},
                    ReadingCase{"sign_alone", "-", NumberReading::None},
                    ReadingCase{"two_signs", "--1", NumberReading::None},
                    ReadingCase{"empty_marker", "N", NumberReading::None},
                    ReadingCase{"empty", "", NumberReading::None},
                    ReadingCase{"blanks_only", " \t\n", NumberReading::None}),
    CaseName<ReadingCase>);

} // namespace
