/*
 * Checks how the texts of a catalogue part become numbers, and what the selection does with a part
 * whose texts do not. Two tables call WhollyNumber and CellVolume directly. The other tests start
 * from LargeCellPart, which can be sized, change some of its values and run SelectParts, then
 * compare the counts of parts read, skipped and listed. A part that cannot be sized adds to the
 * skipped count and is not reported as a problem of the whole selection.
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
    // Empty for a refused text, which keeps a refusal apart from a number that happens to be 0.
    std::optional<double> expected;
};

class WhollyNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(WhollyNumberTest, ReadsOnlyATextThatIsWhollyANumber) {
    EXPECT_EQ(cap::WhollyNumber(GetParam().text), GetParam().expected);
}

// Only blanks may surround the number, so "3000F" and "2,7" are refused instead of passing as 3000
// and 2. Forms that strtod accepts, such as "0x10", "inf" and "nan", are refused as well, and so
// is "1e400", which no finite double can hold.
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
    double litres; // 0 for an unknown volume
};

class CellVolumeTest : public testing::TestWithParam<VolumeCase> {};

TEST_P(CellVolumeTest, ReadsCylindersAndBoxes) {
    const VolumeCase& c = GetParam();
    const std::optional<double> volume = cap::CellVolume(c.size);
    if (c.litres == 0) {
        // The message is evaluated only if the expectation fails, which means a volume is present,
        // so the dereference never meets an empty optional.
        EXPECT_FALSE(volume.has_value()) << *volume;
        return;
    }
    // Stops the test here when there is no volume, because the next line dereferences it.
    ASSERT_TRUE(volume.has_value());
    EXPECT_DOUBLE_EQ(*volume, c.litres);
}

// π/4·22²·45 mm³ = 17106.6 mm³: 0.0171066 L; 54·29·20 mm³ = 0.03132 L.
constexpr double kCylinder = std::numbers::pi / 4 * 22 * 22 * 45 / 1e6;

// Two sides are the diameter and length of a cylinder, three the edges of a box, in millimetres
// unless a unit says otherwise. A unit at the end covers the sides before it, so "2.2x4.5cm" is 22
// by 45 mm, while "2.2cm x 45mm" gives each side its own. In the last row each side fits a double
// but the product, 1e600, does not, so the volume is unknown.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CellVolumeTest,
    testing::Values(
        VolumeCase{"small_x", "22x45", kCylinder},
        VolumeCase{"capital_phi_and_times_sign", "\u03a622\u00d745", kCylinder},
        VolumeCase{"small_phi_and_unit", "\u03c622x45mm", kCylinder},
        VolumeCase{"diameter_sign", "\u00d822x45", kCylinder},
        VolumeCase{"unit_after_a_blank", "22x45 mm", kCylinder},
        VolumeCase{"lettered_sides", "D22xL45", kCylinder},
        VolumeCase{"times_sign_and_unit", "60\u00d7138 mm",
                   std::numbers::pi / 4 * 60 * 60 * 138 / 1e6},
        VolumeCase{"box", "54x29x20", 54 * 29 * 20 / 1e6},
        VolumeCase{"centimetres", "2.2x4.5cm", kCylinder},
        VolumeCase{"each_side_its_unit", "2.2cm x 45mm", kCylinder},
        VolumeCase{"capital_x_and_blanks", "12.5 X 20",
                   std::numbers::pi / 4 * 12.5 * 12.5 * 20 / 1e6},
        VolumeCase{"star", "8*11.5", std::numbers::pi / 4 * 8 * 8 * 11.5 / 1e6},
        VolumeCase{"blanks_around", " 22 x 45 ", kCylinder}, VolumeCase{"no_length", "60x", 0},
        VolumeCase{"no_diameter", "x138", 0}, VolumeCase{"other_unit", "22x45 in", 0},
        VolumeCase{"other_separator", "60-138", 0}, VolumeCase{"four_sides", "60x138x3x2", 0},
        VolumeCase{"zero_diameter", "0x10", 0}, VolumeCase{"negative_length", "10x-20", 0},
        VolumeCase{"empty", "", 0}, VolumeCase{"one_number", "60", 0},
        VolumeCase{"beyond_the_doubles", "1e200x1e200x1e200", 0}),
    CaseName<VolumeCase>);

// A part that is sized, and the same part with one value it cannot be sized by.
struct SkipCase {
    const char* name;
    // Edits the good part in place, or replaces it entirely as the microfarad row does.
    std::function<void(cap::CataloguePart&)> change;
    bool skipped;
};

class SkippedPartTest : public testing::TestWithParam<SkipCase> {};

TEST_P(SkippedPartTest, CountsThePartsItCannotSize) {
    cap::CataloguePart part = LargeCellPart();
    GetParam().change(part);
    const std::vector<cap::CataloguePart> parts{part};
    // BusRequirement sets no ambient temperature, so these parts need no life values to be sized.
    const cap::SelectionResult result = cap::SelectParts(parts, BusRequirement());
    ASSERT_EQ(result.problem, cap::SelectionProblem::None);
    EXPECT_EQ(result.read, 1U);
    // With one part in the input, skipped and listed must be opposite: 1 and 0, or 0 and 1.
    EXPECT_EQ(result.skipped, GetParam().skipped ? 1U : 0U);
    EXPECT_EQ(result.listed, GetParam().skipped ? 0U : 1U);
}

// 3e9 uF is the same 3000 F in another unit and is sized. 1e-320 still fits a double, but in pF it
// is 1e-332 F, below the smallest double, so it becomes 0 and is refused like a plain zero. That
// row's ESR of 0 is not the cause, since "esr_zero" is sized.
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
                     // Neither the size nor the class is needed to size a bank, so texts without a
                     // usable value leave the part listed.
                     p.size = "large";
                     p.vipclass = "gold";
                 },
                 false}),
    CaseName<SkipCase>);

// The life values are needed only when the life is asked for.
TEST(SkippedParts, WithoutLifeValuesOnlyWhenTheLifeIsAsked) {
    // Three copies of one sizable part, so that only the life values filled in below can tell them
    // apart.
    std::vector<cap::CataloguePart> parts(3, LargeCellPart());
    parts[0].lo = "1000";
    parts[0].to = "65";
    parts[1].lo = "1000"; // no rated temperature
    parts[2].to = "65";   // no base life
    cap::SelectionRequirement requirement = BusRequirement();
    // Setting the ambient temperature is what asks for the life and makes both lo and to
    // necessary.
    requirement.ambientTemperature = 25;
    // Far below the base life of 1000, so a part drops out for a missing value and not for too
    // short a life.
    requirement.requiredLife = 1;
    const cap::SelectionResult result = cap::SelectParts(parts, requirement);
    EXPECT_EQ(result.skipped, 2U);
    EXPECT_EQ(result.listed, 1U);
    ASSERT_EQ(result.rows.size(), 1U);
    // A row names its part by its index in the input, so 0 shows that the part with both life
    // values is the one kept.
    EXPECT_EQ(result.rows[0].part, 0U);
}

} // namespace
