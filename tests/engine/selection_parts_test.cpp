/*
 * Checks how the texts of a catalogue part become numbers, and which texts keep a part from being
 * sized. WhollyNumber and CellVolume are called directly and answer with an empty optional for a
 * text they refuse. The other tests change a part that can be sized, run SelectParts over it and
 * read the counts: a part with an unusable value is skipped, the rest go on to be listed.
 */
#include "engine/selection.h"

#include "case_name.h"
#include "selection_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <optional>

using namespace cap;
using namespace cap::test;

namespace {

struct NumberCase {
    const char* name;
    const char* text;
    // Empty for a text that must be refused. A value is compared exactly, so the text has to read
    // as the very double the literal gives.
    std::optional<double> expected;
};

class WhollyNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(WhollyNumberTest, ReadsOnlyATextThatIsWhollyANumber) {
    EXPECT_EQ(cap::WhollyNumber(GetParam().text), GetParam().expected);
}

// Blanks are dropped at the ends but not inside, and a number followed by anything else is refused
// rather than cut short: 3000F does not read as 3000. 1e400 is well formed but lies above the
// largest double, about 1.8e308, and is refused too.
INSTANTIATE_TEST_SUITE_P(
    Texts, WhollyNumberTest,
    testing::Values(NumberCase{"whole", "3000", 3000}, NumberCase{"decimal", "0.47", 0.47},
                    NumberCase{"e_notation", "1E-05", 1e-5},
                    NumberCase{"lower_case_exponent", "2.5e3", 2500},
                    NumberCase{"blanks_around", " \t2.7 ", 2.7},
                    NumberCase{"leading_point", ".5", 0.5}, NumberCase{"trailing_point", "5.", 5},
                    NumberCase{"signs", "-0.1", -0.1}, NumberCase{"plus_sign", "+2", 2},
                    NumberCase{"empty", "", std::nullopt}, NumberCase{"blank", "  ", std::nullopt},
                    NumberCase{"unit_after", "3000F", std::nullopt},
                    NumberCase{"comma_decimal", "2,7", std::nullopt},
                    NumberCase{"blank_inside", "1 000", std::nullopt},
                    NumberCase{"exponent_without_digits", "1E", std::nullopt},
                    NumberCase{"point_alone", ".", std::nullopt},
                    NumberCase{"hexadecimal", "0x10", std::nullopt},
                    NumberCase{"infinity", "inf", std::nullopt},
                    NumberCase{"not_a_number", "nan", std::nullopt},
                    NumberCase{"beyond_the_doubles", "1e400", std::nullopt},
                    NumberCase{"null_marker", "N", std::nullopt}),
    CaseName<NumberCase>);

struct VolumeCase {
    const char* name;
    const char* size;
    double diameter; // mm; 0 for an unknown volume
    double length;
};

class CellVolumeTest : public testing::TestWithParam<VolumeCase> {};

TEST_P(CellVolumeTest, ReadsDiameterByLength) {
    const VolumeCase& c = GetParam();
    const std::optional<double> volume = cap::CellVolume(c.size);
    if (c.diameter == 0) {
        // The message is evaluated only when the expectation fails, so the volume is dereferenced
        // only when there is one.
        EXPECT_FALSE(volume.has_value()) << *volume;
        return;
    }
    ASSERT_TRUE(volume.has_value());
    // A cylinder's volume in mm³, and 1e6 mm³ make a litre: 10 by 20 gives 78.54 × 20 = 1570.8
    // mm³, or 0.0015708 L.
    EXPECT_DOUBLE_EQ(*volume, std::numbers::pi / 4 * c.diameter * c.diameter * c.length / 1e6);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CellVolumeTest,
                         testing::Values(VolumeCase{"small_x", "60x138", 60, 138},
                                         VolumeCase{"capital_x_and_blanks", "12.5 X 20", 12.5, 20},
                                         VolumeCase{"times_sign", "10\u00d720", 10, 20},
                                         VolumeCase{"star", "8*11.5", 8, 11.5},
                                         VolumeCase{"blanks_around", " 35 x 60 ", 35, 60},
                                         VolumeCase{"no_length", "60x", 0, 0},
                                         VolumeCase{"no_diameter", "x138", 0, 0},
                                         VolumeCase{"unit_after", "60x138mm", 0, 0},
                                         VolumeCase{"other_separator", "60-138", 0, 0},
                                         VolumeCase{"three_dimensions", "60x138x3", 0, 0},
                                         VolumeCase{"zero_diameter", "0x10", 0, 0},
                                         VolumeCase{"negative_length", "10x-20", 0, 0},
                                         VolumeCase{"empty", "", 0, 0},
                                         VolumeCase{"one_number", "60", 0, 0}),
                         CaseName<VolumeCase>);

// A part that is sized, and the same part with one value it cannot be sized by.
struct SkipCase {
    const char* name;
    std::function<void(cap::CataloguePart&)> change;
    bool skipped;
};

class SkippedPartTest : public testing::TestWithParam<SkipCase> {};

TEST_P(SkippedPartTest, CountsThePartsItCannotSize) {
    cap::CataloguePart part = LargeCellPart();
    GetParam().change(part);
    const std::vector<cap::CataloguePart> parts{part};
    const cap::SelectionResult result = cap::SelectParts(parts, BusRequirement());
    // A refused requirement would leave the counts at zero and say nothing about the part, so that
    // is ruled out first.
    ASSERT_EQ(result.problem, cap::SelectionProblem::None);
    EXPECT_EQ(result.read, 1U);
    EXPECT_EQ(result.skipped, GetParam().skipped ? 1U : 0U);
    // Listed as well as not skipped: the requirement has to be one that each sizable part here can
    // meet, since a part that cannot hold up is in neither count.
    EXPECT_EQ(result.listed, GetParam().skipped ? 0U : 1U);
}

// Units are matched by case, and the value is judged after scaling: 3e9 uF is 3000 F, while 1e-320
// pF is positive as text but scales to 1e-332 F, below the smallest double, and becomes 0. An ESR
// of 0 is allowed, a capacitance or rated voltage of 0 is not.
INSTANTIATE_TEST_SUITE_P(
    Values, SkippedPartTest,
    testing::Values(
        SkipCase{"sized", [](auto&) {}, false},
        SkipCase{"not_approved", [](auto& p) { p.approved = false; }, true},
        SkipCase{"microfarads", [](auto& p) { p = Part("1", "3e9", "uF", "2.7", "0.00029"); },
                 false},
        SkipCase{"unit_in_other_case", [](auto& p) { p.unit = "f"; }, true},
        SkipCase{"millifarads", [](auto& p) { p.unit = "mF"; }, true},
        SkipCase{"no_unit", [](auto& p) { p.unit = ""; }, true},
        SkipCase{"capacitance_with_unit", [](auto& p) { p.cap = "3000F"; }, true},
        SkipCase{"capacitance_zero", [](auto& p) { p.cap = "0"; }, true},
        SkipCase{"capacitance_negative", [](auto& p) { p.cap = "-3000"; }, true},
        SkipCase{"capacitance_that_underflows",
                 [](auto& p) { p = Part("1", "1e-320", "pF", "2.7", "0"); }, true},
        SkipCase{"rated_voltage_with_comma", [](auto& p) { p.ratedVoltage = "2,7"; }, true},
        SkipCase{"rated_voltage_zero", [](auto& p) { p.ratedVoltage = "0"; }, true},
        SkipCase{"rated_voltage_in_e_notation", [](auto& p) { p.ratedVoltage = "2.7E0"; }, false},
        SkipCase{"no_esr", [](auto& p) { p.esr = ""; }, true},
        SkipCase{"esr_null_marker", [](auto& p) { p.esr = "N"; }, true},
        SkipCase{"esr_negative", [](auto& p) { p.esr = "-0.001"; }, true},
        SkipCase{"esr_zero", [](auto& p) { p.esr = "0"; }, false},
        SkipCase{"no_life_values_without_ambient", [](auto& p) { p.lo = ""; }, false},
        SkipCase{"no_size_no_class",
                 [](auto& p) {
                     // Neither a volume nor a class is needed to size a part, so texts that give
                     // none do not skip it.
                     p.size = "large";
                     p.vipclass = "gold";
                 },
                 false}),
    CaseName<SkipCase>);

// The life values are needed only when the life is asked for.
TEST(SkippedParts, WithoutLifeValuesOnlyWhenTheLifeIsAsked) {
    std::vector<cap::CataloguePart> parts(3, LargeCellPart());
    parts[0].lo = "1000";
    parts[0].to = "65";
    parts[1].lo = "1000"; // no rated temperature
    parts[2].to = "65";   // no base life
    cap::SelectionRequirement requirement = BusRequirement();
    // Ambient temperature and required life must be given together, or the requirement is refused.
    // One hour is short enough that only a missing value can drop a part.
    requirement.ambientTemperature = 25;
    requirement.requiredLife = 1;
    const cap::SelectionResult result = cap::SelectParts(parts, requirement);
    EXPECT_EQ(result.skipped, 2U);
    EXPECT_EQ(result.listed, 1U);
    ASSERT_EQ(result.rows.size(), 1U);
    EXPECT_EQ(result.rows[0].part, 0U);
}

} // namespace
