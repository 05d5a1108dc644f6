#include "engine/holdup_life_wear.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using cap::test::CaseName;

namespace {

using cap::Fade;
using cap::WearCondition;

// A 3000 h, 85 °C, 2.7 V cell of 0.29 mΩ whose ESR doubles by its end of life, 3.2 K/W.
cap::WearCell LargeCell(Fade fade) {
    cap::WearCell cell;
    cell.baseLife = 3000;
    cell.ratedTemperature = 85;
    cell.ratedVoltage = 2.7;
    cell.esr = 0.29e-3;
    cell.esrFactor = 2;
    cell.thermalResistance = 3.2;
    cell.voltageLifeFactor = 1.3;
    cell.fade = fade;
    return cell;
}

double Relative(double value, double reference) {
    return std::fabs(value - reference) / std::fabs(reference);
}

// At 65 °C and 130 A the new cell runs 130²·0.29 mΩ·3.2 K/W = 15.6832 K warmer, the
// end-of-life cell twice that: L(u) = A·2^(−b·g(u)) with A = 3000·2^((85 − 65 − 15.6832)/10)
// = 4046.41 h and b = 1.56832. By hand, with c = b·ln 2:
//   linear: ∫₀¹ A·2^(−b·u) du = A·(1 − 2^(−b))/c                    = 2467.128 h
//   √u:     ∫₀¹ A·2^(−b·√u) du = ∫₀¹ 2s·A·e^(−c·s) ds
//                             = 2A·(1 − (1 + c)·e^(−c))/c²           = 2028.698 h
// against 4046.41 h if the new cell's heating lasted the whole life.
struct ClosedFormCase {
    const char* name;
    Fade fade;
    std::vector<WearCondition> conditions;
    double life; // h
};

class WearClosedFormTest : public testing::TestWithParam<ClosedFormCase> {};

TEST_P(WearClosedFormTest, HeatingFollowsTheAgeingEsr) {
    const cap::WearCell cell = LargeCell(GetParam().fade);
    EXPECT_LT(Relative(cap::WearHours(cell, GetParam().conditions, 0, 1), GetParam().life), 1e-9);
    EXPECT_DOUBLE_EQ(cap::WearTemperature(cell, GetParam().conditions[0], 0), 65 + 15.6832);
    EXPECT_DOUBLE_EQ(cap::WearTemperature(cell, GetParam().conditions[0], 1), 65 + 2 * 15.6832);
}

constexpr double kA = 4046.4099810189964;
constexpr double kB = 1.56832;
const double kC = kB * std::numbers::ln2;

INSTANTIATE_TEST_SUITE_P(
    OneCondition, WearClosedFormTest,
    testing::Values(
        ClosedFormCase{"linear", Fade::Linear, {{1, 65, 2.7, 130}}, kA*(1 - std::exp2(-kB)) / kC},
        ClosedFormCase{"square_root",
                       Fade::SquareRoot,
                       {{1, 65, 2.7, 130}},
                       2 * kA*(1 - (1 + kC) * std::exp(-kC)) / (kC * kC)},
        // The same condition split in two rows is the same mission.
        ClosedFormCase{"linear_in_two_equal_rows",
                       Fade::Linear,
                       {{0.3, 65, 2.7, 130}, {0.7, 65, 2.7, 130}},
                       kA*(1 - std::exp2(-kB)) / kC},
        ClosedFormCase{"hand_figure_linear", Fade::Linear, {{1, 65, 2.7, 130}}, 2467.128078940284},
        ClosedFormCase{
            "hand_figure_square_root", Fade::SquareRoot, {{1, 65, 2.7, 130}}, 2028.6984039851302}),
    CaseName<ClosedFormCase>);

// Without heating that grows the life is exactly 1/Σ(sᵢ/Lᵢ), and the hours to a wear are
// in proportion to it.
struct PlainCase {
    const char* name;
    cap::WearCell cell;
    std::vector<WearCondition> conditions;
    double life; // h
};

class WearPlainTest : public testing::TestWithParam<PlainCase> {};

TEST_P(WearPlainTest, IsTheSumOfTheRowsWear) {
    const PlainCase& c = GetParam();
    EXPECT_LT(Relative(cap::WearHours(c.cell, c.conditions, 0, 1), c.life), 1e-12);
    EXPECT_LT(Relative(cap::WearHours(c.cell, c.conditions, 0.25, 0.75), c.life / 2), 1e-12);
}

cap::WearCell Changed(cap::WearCell cell, double thermalResistance, double esrFactor) {
    cell.thermalResistance = thermalResistance;
    cell.esrFactor = esrFactor;
    return cell;
}

INSTANTIATE_TEST_SUITE_P(
    Plain, WearPlainTest,
    testing::Values(
        // 12000 h at 65 °C and 3000 h at 85 °C.
        PlainCase{"no_current",
                  LargeCell(Fade::SquareRoot),
                  {{0.75, 65, 2.7, 0}, {0.25, 85, 2.7, 0}},
                  1 / (0.75 / 12000 + 0.25 / 3000)},
        // 100 A through 0.29 mΩ and 5 K/W heats by 14.5 K, and an ESR that does not age keeps
        // it so.
        PlainCase{"heating_that_does_not_grow",
                  Changed(LargeCell(Fade::Linear), 5, 1),
                  {{1, 60.5, 2.7, 100}},
                  1 / (1 / 6000.0)},
        PlainCase{"no_thermal_resistance",
                  Changed(LargeCell(Fade::Linear), 0, 2),
                  {{1, 75, 2.7, 100}},
                  1 / (1 / 6000.0)},
        // 0.1 V above the rating at 1.3 per 0.1 V: the life is 1/1.3 of the rated one.
        PlainCase{"above_the_rated_voltage",
                  LargeCell(Fade::Linear),
                  {{1, 75, 2.8, 0}},
                  1 / (1 / (6000 / 1.3))}),
    CaseName<PlainCase>);

TEST(WearVoltage, FactorShortensTheLifeAboveTheRating) {
    EXPECT_DOUBLE_EQ(cap::VoltageLifeFactor(1.3, 2.7, 2.5), 1.69);
    EXPECT_EQ(cap::VoltageLifeFactor(1.3, 2.7, 2.7), 1);
    EXPECT_DOUBLE_EQ(cap::VoltageLifeFactor(1.3, 2.7, 2.9), 1 / 1.69);
}

// A 400 V cell at 2.5 V lives 1.3^3975 times its rating: beyond the doubles, not zero.
TEST(WearRange, LifeBeyondTheDoublesIsInfinite) {
    cap::WearCell cell = LargeCell(Fade::Linear);
    cell.ratedVoltage = 400;
    const std::vector<WearCondition> plain{{1, 25, 2.5, 0}};
    EXPECT_TRUE(std::isinf(cap::WearHours(cell, plain, 0, 1)));
    const std::vector<WearCondition> heated{{1, 25, 2.5, 100}};
    EXPECT_TRUE(std::isinf(cap::WearHours(cell, heated, 0, 1)));
    // Beside a row of ordinary life, such a row wears nothing.
    const std::vector<WearCondition> mixed{{0.5, 25, 2.5, 100}, {0.5, 65, 400, 0}};
    EXPECT_DOUBLE_EQ(cap::WearHours(cell, mixed, 0, 1), 2 * 12000);
}

TEST(WearFade, NamesReadBack) {
    for (const Fade fade : {Fade::Linear, Fade::SquareRoot}) {
        EXPECT_EQ(cap::FadeNamed(cap::FadeName(fade)), fade);
    }
    EXPECT_FALSE(cap::FadeNamed("root").has_value());
    EXPECT_DOUBLE_EQ(cap::FadeOf(Fade::SquareRoot, 0.25), 0.5);
    EXPECT_EQ(cap::FadeOf(Fade::Linear, 0.25), 0.25);
}

} // namespace
