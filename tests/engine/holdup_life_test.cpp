#include "engine/holdup_life.h"

#include "case_name.h"
#include "holdup_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

using cap::HoldupProblem;
using cap::ProfileProblem;

// The large cell rated 3000 h at 85 °C, at 65 °C with 130 A rms.
cap::LifeInputs LargeCell() {
    cap::LifeInputs inputs;
    // Only the window is taken over, so the zero load power passed here has no effect, and the
    // options keep their defaults.
    inputs.window = SingleCell(3000, 2.7, 0.29e-3, 1.35, 0).window;
    inputs.window.rmsCurrent = 130;
    inputs.window.baseLife = 3000;
    inputs.window.ratedTemperature = 85;
    inputs.window.ambientTemperature = 65;
    return inputs;
}

// The same cell carrying 1 kW from 2.7 V down to 1.35 V.
cap::LifeInputs LargeCellHoldingUp() {
    cap::LifeInputs inputs = LargeCell();
    // The required time stays unset, so a requirement appears in the result only for tests that
    // set one.
    inputs.withHoldup = true;
    inputs.options.loadPower = 1000;
    return inputs;
}

// The reference must not be 0. Lives run to thousands of hours, so an absolute tolerance would say
// little.
double Relative(double value, double reference) {
    return std::fabs(value - reference) / std::fabs(reference);
}

// Without rows the profile is the main window's one condition, and its life is the hold-up
// analysis's heated life at the same start voltage.
TEST(LifeProfile, MainWindowRowIsTheHoldupAnalysisHeatedLife) {
    // Below, at and above the 2.7 V rating: the first gains life from its lower voltage and the
    // last has to raise the over-rated flag.
    for (const double start : {2.5, 2.7, 2.8}) {
        cap::LifeInputs life = LargeCellHoldingUp();
        life.options.thermalResistance = 3.2;
        life.options.startVoltage = start;
        // Both analyses get the same window and options, so any difference comes from the life
        // calculation itself.
        cap::HoldupInputs holdup{life.window, life.options};
        const cap::HoldupResult heated = cap::AnalyseHoldup(holdup);
        const cap::LifeResult result = cap::AnalyseLife(life);
        ASSERT_TRUE(result.ok()) << start;
        ASSERT_EQ(result.rows.size(), 1U);
        EXPECT_EQ(result.profile[0].sharePercent, 100);
        EXPECT_EQ(result.profile[0].cellVoltage, start);
        // Compared exactly, because both sides have to come from the same calculation. The
        // combined life below has also passed through the weighting by shares, so it is allowed a
        // few last digits.
        EXPECT_EQ(result.rows[0].life, heated.selfHeating->life) << start;
        EXPECT_EQ(result.rows[0].overRatedVoltage, heated.selfHeating->overRatedVoltage);
        // The heating is I²·R·Rth = 130²·0.29e-3·3.2 = 15.6832 K above the 65 °C ambient.
        EXPECT_DOUBLE_EQ(result.rows[0].cellTemperature, 65 + 15.6832);
        EXPECT_DOUBLE_EQ(result.life, heated.selfHeating->life);
    }
}

// In a module the made row's cell voltage is the start over the cells in series.
TEST(LifeProfile, MainWindowRowSharesTheModuleStartVoltage) {
    cap::LifeInputs inputs = LargeCell();
    inputs.window.singleCell = false;
    inputs.window.moduleVoltage = 16.2; // 6 cells of 2.7 V
    inputs.window.moduleCapacitance = 500;
    inputs.options.startVoltage = 15;
    inputs.options.thermalResistance = 0;
    const cap::LifeResult result = cap::AnalyseLife(inputs);
    ASSERT_TRUE(result.ok());
    EXPECT_DOUBLE_EQ(result.profile[0].cellVoltage, 2.5);
    const double expected = 3000 * std::pow(2.0, 2.0) * 1.69; // 20 °C cooler, 0.2 V below
    EXPECT_LT(Relative(result.life, expected), 1e-12);
}

// A profile with its expected temperatures and lives, one entry per row in the same order. The
// test checks only the number of lives, so a new case must give as many cell temperatures too.
struct RowsCase {
    const char* name;
    // Each row is share in percent, ambient temperature in °C, cell voltage in V and rms current
    // in A.
    std::vector<cap::ProfileRow> rows;
    std::optional<double> thermalResistance;
    std::vector<double> cellTemperatures;
    std::vector<double> lives; // h
    double life;               // h, combined by hand
    bool overRated;
};

class LifeRowsTest : public testing::TestWithParam<RowsCase> {};

TEST_P(LifeRowsTest, CombinesTheRowsWear) {
    cap::LifeInputs inputs = LargeCell();
    inputs.options.esrFactor = 1;
    inputs.profile = GetParam().rows;
    inputs.options.thermalResistance = GetParam().thermalResistance;
    const cap::LifeResult result = cap::AnalyseLife(inputs);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.rows.size(), GetParam().lives.size());
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        EXPECT_NEAR(result.rows[i].cellTemperature, GetParam().cellTemperatures[i], 1e-12) << i;
        EXPECT_LT(Relative(result.rows[i].life, GetParam().lives[i]), 1e-12) << i;
    }
    EXPECT_LT(Relative(result.life, GetParam().life), 1e-12);
    EXPECT_LT(Relative(result.years(), GetParam().life / 8760), 1e-12);
    EXPECT_LT(Relative(result.usedPerYear, 8760 / GetParam().life), 1e-12);
    EXPECT_EQ(result.overRatedVoltage(), GetParam().overRated);
}

// At the rated 2.7 V the voltage gives no factor: 3000 h at 85 °C doubles per 10 °C cooler.
// With a current the end-of-life heating comes in (holdup_life_wear_test.cpp has its closed
// form); here the ESR stays as it is, so that the hand figures are plain.
INSTANTIATE_TEST_SUITE_P(
    Profiles, LifeRowsTest,
    testing::Values(
        // 75 % at 65 °C (12000 h) and 25 % at 85 °C (3000 h): 1/(0.75/12000 + 0.25/3000).
        RowsCase{"two_temperatures_mixed",
                 {{75, 65, 2.7, 0}, {25, 85, 2.7, 0}},
                 std::nullopt,
                 {65, 85},
                 {12000, 3000},
                 48000.0 / 7,
                 false},
        // 0.2 V below the rating at 1.3 per 0.1 V: 1.69 times; the other row 0.1 V over it,
        // 1/1.3 times.
        RowsCase{"two_voltages_one_over_the_rating",
                 {{50, 75, 2.5, 0}, {50, 75, 2.8, 0}},
                 std::nullopt,
                 {75, 75},
                 {6000 * 1.69, 6000 / 1.3},
                 1 / (0.5 / (6000 * 1.69) + 0.5 / (6000 / 1.3)),
                 true},
        // 100 A through 0.29 mΩ and 5 °C/W: 14.5 K warmer than the 60.5 °C around it.
        RowsCase{"current_heats_the_cell", {{100, 60.5, 2.7, 100}}, 5.0, {75}, {6000}, 6000, false},
        RowsCase{"thermal_resistance_of_zero_no_heating",
                 {{100, 75, 2.7, 100}},
                 0.0,
                 {75},
                 {6000},
                 6000,
                 false},
        // Shares within 0.01 of 100 are taken as they are.
        RowsCase{"shares_just_within_the_tolerance",
                 {{60, 65, 2.7, 0}, {40.009, 85, 2.7, 0}},
                 std::nullopt,
                 {65, 85},
                 {12000, 3000},
                 1 / (0.6 / 12000 + 0.40009 / 3000),
                 false}),
    CaseName<RowsCase>);

// One change that spoils otherwise valid inputs, and where it must be reported: as a hold-up
// problem or as a profile problem, with the other one None.
struct LifeProblemCase {
    const char* name;
    std::function<void(cap::LifeInputs&)> change;
    HoldupProblem holdupProblem;
    ProfileProblem profileProblem;
    // Counted from 1; 0 when the problem belongs to no single row, such as a wrong sum of shares.
    int row;
};

class LifeProblemTest : public testing::TestWithParam<LifeProblemCase> {};

TEST_P(LifeProblemTest, GivesNoLife) {
    cap::LifeInputs inputs = LargeCellHoldingUp();
    inputs.options.requiredTime = 5;
    inputs.options.thermalResistance = 3.2;
    inputs.profile = {{70, 40, 2.5, 10}, {30, 60, 2.5, 10}};
    GetParam().change(inputs);
    const cap::LifeResult result = cap::AnalyseLife(inputs);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.holdupProblem, GetParam().holdupProblem);
    EXPECT_EQ(result.profileProblem, GetParam().profileProblem);
    EXPECT_EQ(result.problemRow, GetParam().row);
    EXPECT_EQ(result.life, 0);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_FALSE(result.requirement.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Problems, LifeProblemTest,
    testing::Values(
        LifeProblemCase{"share_of_zero", [](auto& in) { in.profile[1].sharePercent = 0; },
                        HoldupProblem::None, ProfileProblem::ShareNotPositive, 2},
        LifeProblemCase{"shares_below_hundred",
                        [](auto& in) { in.profile[1].sharePercent = 29.98; }, HoldupProblem::None,
                        ProfileProblem::SharesNotHundred, 0},
        LifeProblemCase{"shares_above_hundred", [](auto& in) { in.profile[0].sharePercent = 71; },
                        HoldupProblem::None, ProfileProblem::SharesNotHundred, 0},
        LifeProblemCase{"negative_cell_voltage", [](auto& in) { in.profile[0].cellVoltage = -1; },
                        HoldupProblem::None, ProfileProblem::NegativeVoltage, 1},
        LifeProblemCase{"negative_current", [](auto& in) { in.profile[1].rmsCurrent = -0.5; },
                        HoldupProblem::None, ProfileProblem::NegativeCurrent, 2},
        LifeProblemCase{"not_a_number_share",
                        [](auto& in) { in.profile[0].sharePercent = std::nan(""); },
                        HoldupProblem::None, ProfileProblem::ShareNotPositive, 1},
        LifeProblemCase{"no_base_life", [](auto& in) { in.window.baseLife = 0; },
                        HoldupProblem::None, ProfileProblem::NoLife, 1},
        // A current with nothing to heat would be ignored without a word.
        LifeProblemCase{"current_without_thermal_resistance",
                        [](auto& in) { in.options.thermalResistance.reset(); }, HoldupProblem::None,
                        ProfileProblem::CurrentWithoutThermalResistance, 1},
        LifeProblemCase{"service_life_of_zero", [](auto& in) { in.requiredServiceLife = 0; },
                        HoldupProblem::None, ProfileProblem::ServiceLifeNotPositive, 0},
        LifeProblemCase{"negative_followed_start_voltage",
                        [](auto& in) {
                            in.withHoldup = false;
                            in.profile.clear();
                            in.options.startVoltage = -2;
                        },
                        HoldupProblem::None, ProfileProblem::NegativeVoltage, 1},
        LifeProblemCase{"no_unit", [](auto& in) { in.window.unitFactor = 0; },
                        HoldupProblem::NoUnit, ProfileProblem::None, 0},
        LifeProblemCase{"no_unit_without_holdup",
                        [](auto& in) {
                            in.withHoldup = false;
                            in.window.unitFactor = 0;
                        },
                        HoldupProblem::NoUnit, ProfileProblem::None, 0},
        LifeProblemCase{"whole_capacitance_lost",
                        [](auto& in) {
                            in.withHoldup = false;
                            in.options.capacitanceLossPercent = 100;
                        },
                        HoldupProblem::CapacitanceLossOutOfRange, ProfileProblem::None, 0},
        LifeProblemCase{"voltage_factor_below_one",
                        [](auto& in) { in.options.voltageLifeFactor = 0.9; },
                        HoldupProblem::VoltageFactorBelowOne, ProfileProblem::None, 0},
        LifeProblemCase{"negative_thermal_resistance",
                        [](auto& in) { in.options.thermalResistance = -1; },
                        HoldupProblem::NegativeThermalResistance, ProfileProblem::None, 0},
        LifeProblemCase{"no_load_power", [](auto& in) { in.options.loadPower = 0; },
                        HoldupProblem::PowerNotPositive, ProfileProblem::None, 0},
        LifeProblemCase{"negative_required_time", [](auto& in) { in.options.requiredTime = -1; },
                        HoldupProblem::NegativeTime, ProfileProblem::None, 0}),
    CaseName<LifeProblemCase>);

// An ideal cell's hold-up is proportional to its capacitance, C·(1 − loss·g(u)), so the
// crossing of a required time T is at g(u) = (1 − T/T0)/loss: u itself for the linear fade,
// its square for √u, checked by hand, not by bisection. T0 = ½·3000·(2.7² − 1.35²)/1000 s.
TEST(LifeRequirement, IdealCellCrossesWhereItsCapacitanceRunsShort) {
    cap::LifeInputs inputs = LargeCellHoldingUp();
    inputs.window.cellEsr = 0;
    inputs.profile = {{100, 75, 2.7, 0}}; // 6000 h
    const double newHoldup = 0.5 * 3000 * (2.7 * 2.7 - 1.35 * 1.35) / 1000;
    for (const cap::Fade fade : {cap::Fade::Linear, cap::Fade::SquareRoot}) {
        inputs.options.fade = fade;
        for (const double required : {7.9, 7.0, 6.6}) {
            inputs.options.requiredTime = required;
            const cap::LifeResult result = cap::AnalyseLife(inputs);
            ASSERT_TRUE(result.requirement.has_value());
            const double faded = (1 - required / newHoldup) / 0.2;
            const double used = fade == cap::Fade::Linear ? faded : faded * faded;
            EXPECT_TRUE(result.requirement->metAtStart);
            EXPECT_FALSE(result.requirement->metThroughLife);
            EXPECT_LT(Relative(result.requirement->metUntil, used * 6000), 1e-9) << required;
        }
    }
    // T = 7 s by hand: T0 = 8.20125 s, g = 0.7323579; with √u, u = 0.5363481: 3218.088 h
    // instead of the linear fade's 4394.147 h.
    inputs.options.requiredTime = 7.0;
    EXPECT_NEAR(cap::AnalyseLife(inputs).requirement->metUntil, 3218.088, 0.001);
    inputs.options.fade = cap::Fade::Linear;
    EXPECT_NEAR(cap::AnalyseLife(inputs).requirement->metUntil, 4394.147, 0.001);
}

// The required service life is its own verdict, beside the hold-up requirement's.
TEST(LifeServiceLife, IsMetByALifeAtLeastAsLong) {
    cap::LifeInputs inputs = LargeCell();
    inputs.profile = {{100, 75, 2.7, 0}}; // 6000 h
    for (const auto& [required, met] :
         {std::pair{5999.0, true}, std::pair{6000.0, true}, std::pair{87600.0, false}}) {
        inputs.requiredServiceLife = required;
        const cap::LifeResult result = cap::AnalyseLife(inputs);
        ASSERT_TRUE(result.serviceLifeMet.has_value());
        EXPECT_EQ(*result.serviceLifeMet, met) << required;
    }
    inputs.requiredServiceLife.reset();
    EXPECT_FALSE(cap::AnalyseLife(inputs).serviceLifeMet.has_value());
}

// A row is over the rated temperature when its end-of-life cell is: 130 A heats the new cell
// 15.68 K and the end-of-life cell 31.37 K, above 50 °C and 60 °C around it.
TEST(LifeFlags, RowsOverTheRatedTemperatureAtTheEndOfLife) {
    cap::LifeInputs inputs = LargeCell();
    inputs.options.thermalResistance = 3.2;
    inputs.profile = {{50, 50, 2.7, 130}, {50, 60, 2.8, 130}};
    const cap::LifeResult result = cap::AnalyseLife(inputs);
    ASSERT_TRUE(result.ok());
    EXPECT_NEAR(result.rows[1].cellTemperature, 75.6832, 1e-12);
    EXPECT_NEAR(result.rows[1].cellTemperatureEndOfLife, 91.3664, 1e-12);
    EXPECT_FALSE(result.rows[0].overRatedTemperature);
    EXPECT_TRUE(result.rows[1].overRatedTemperature);
    EXPECT_FALSE(result.rows[0].overRatedVoltage);
    EXPECT_TRUE(result.rows[1].overRatedVoltage);
    EXPECT_TRUE(result.overRatedTemperature());
}

// A 400 V cell at 2.5 V lives beyond the range of doubles: a result that says so, with no
// curve to draw, rather than no life at all.
TEST(LifeRange, LifeBeyondTheDoublesIsAResult) {
    cap::LifeInputs inputs = LargeCellHoldingUp();
    inputs.window.cellVoltage = 400;
    inputs.options.startVoltage = 2.5;
    inputs.options.requiredTime = 1;
    inputs.profile = {{100, 25, 2.5, 0}};
    const cap::LifeResult result = cap::AnalyseLife(inputs);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.lifeBeyondRange());
    EXPECT_TRUE(std::isinf(result.rows[0].life));
    EXPECT_EQ(result.usedPerYear, 0);
    std::vector<cap::LifePoint> curve;
    cap::SampleLifeCurve(result, inputs.options, 5, curve);
    EXPECT_TRUE(curve.empty());
}

// A required time placed relative to the bank's own hold-up times, with the crossing it should
// give.
struct CrossingCase {
    const char* name;
    // The required time from the new and the end-of-life hold-up times.
    std::function<double(double newTime, double endTime)> required;
    bool metAtStart;
    bool metThroughLife;
    double metUntilPerLife; // the met time over the life; NaN: strictly between 0 and 1
};

class LifeCrossingTest : public testing::TestWithParam<CrossingCase> {};

TEST_P(LifeCrossingTest, FindsTheLastTimeTheHoldupSuffices) {
    cap::LifeInputs inputs = LargeCellHoldingUp();
    inputs.options.thermalResistance = 3.2;
    inputs.profile = {{70, 40, 2.5, 60}, {25, 60, 2.6, 100}, {5, 85, 2.7, 130}};
    const cap::LifeResult plain = cap::AnalyseLife(inputs);
    ASSERT_TRUE(plain.ok());
    ASSERT_FALSE(plain.requirement.has_value());
    const double newTime = plain.holdup->beginOfLife.time;
    const double endTime = plain.holdup->endOfLife.time;
    inputs.options.requiredTime = GetParam().required(newTime, endTime);
    const cap::LifeResult result = cap::AnalyseLife(inputs);
    ASSERT_TRUE(result.requirement.has_value());
    const cap::LifeRequirement& met = *result.requirement;
    EXPECT_EQ(met.metAtStart, GetParam().metAtStart);
    EXPECT_EQ(met.metThroughLife, GetParam().metThroughLife);
    if (!std::isnan(GetParam().metUntilPerLife)) {
        // At the start the closed form is flat to its last digits for the first 1e-15 or so.
        EXPECT_NEAR(met.metUntil, GetParam().metUntilPerLife * result.life, 1e-9 * result.life);
        return;
    }
    // Met at the time found, and no longer a hair of 1e-9 later; its hours are those of
    // the wear found.
    const double used = met.metUntilWear;
    EXPECT_NEAR(met.metUntil, cap::WearHours(result.cell, result.conditions, 0, used),
                1e-9 * met.metUntil);
    const double required = *inputs.options.requiredTime;
    EXPECT_GE(cap::HoldupTimeAfter(result, inputs.options, used), required);
    EXPECT_LT(cap::HoldupTimeAfter(result, inputs.options, used * (1 + 1e-9)), required);
}

// Equality counts as met: requiring exactly the end-of-life time is met throughout, and requiring
// exactly the new time is met only at time 0. The next double above the new time is already never
// met. The last row asks for one part in a million more than the end gives, so its crossing lies
// very near the end and checks that the search keeps its precision there.
INSTANTIATE_TEST_SUITE_P(
    Edges, LifeCrossingTest,
    testing::Values(
        CrossingCase{"met_only_at_the_start", [](double newTime, double) { return newTime; }, true,
                     false, 0},
        CrossingCase{"met_throughout_at_the_end_exactly",
                     [](double, double endTime) { return endTime; }, true, true, 1},
        CrossingCase{"met_throughout_without_a_requirement", [](double, double) { return 0.0; },
                     true, true, 1},
        CrossingCase{"never_met",
                     [](double newTime, double) { return std::nextafter(newTime, 1e9); }, false,
                     false, 0},
        CrossingCase{"met_until_midway",
                     [](double newTime, double endTime) { return (newTime + endTime) / 2; }, true,
                     false, std::nan("")},
        CrossingCase{"met_until_just_before_the_end",
                     [](double, double endTime) { return endTime * (1 + 1e-6); }, true, false,
                     std::nan("")}),
    CaseName<CrossingCase>);

// A bank that cannot carry the load even new meets no requirement, however small.
TEST(LifeRequirement, BankThatCannotCarryTheLoadNeverMeetsIt) {
    cap::LifeInputs inputs = LargeCellHoldingUp();
    inputs.options.loadPower = 10000; // above 2.7² / (4 · 0.29 mΩ)
    inputs.options.requiredTime = 0;
    inputs.options.thermalResistance = 0;
    const cap::LifeResult result = cap::AnalyseLife(inputs);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.holdup->beginOfLife.end, cap::HoldupEnd::None);
    EXPECT_FALSE(result.requirement->metAtStart);
    EXPECT_EQ(result.requirement->metUntil, 0);
}

// The first and last points must match the analysis exactly, and the points between are evenly
// spaced in time, so the third of five lies at half the life. Here the rows last 81120 h and 20280
// h and combine to 32448 h, which puts the middle point at about 1.85 years.
TEST(LifeCurve, RunsFromTheNewToTheEndOfLifeHoldup) {
    cap::LifeInputs inputs = LargeCellHoldingUp();
    inputs.profile = {{50, 45, 2.5, 0}, {50, 65, 2.5, 0}};
    const cap::LifeResult result = cap::AnalyseLife(inputs);
    std::vector<cap::LifePoint> curve;
    cap::SampleLifeCurve(result, inputs.options, 5, curve);
    ASSERT_EQ(curve.size(), 5U);
    EXPECT_EQ(curve.front().years, 0);
    EXPECT_EQ(curve.front().holdup, result.holdup->beginOfLife.time);
    EXPECT_DOUBLE_EQ(curve.back().years, result.years());
    EXPECT_EQ(curve.back().holdup, result.holdup->endOfLife.time);
    EXPECT_DOUBLE_EQ(curve[2].years, result.years() / 2);
    // Strictly falling, because ageing here both lowers the capacitance and raises the ESR.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_LT(curve[i].holdup, curve[i - 1].holdup) << i;
    }
    // A life without hold-up has nothing to plot, and the five points still in the vector must be
    // removed.
    inputs.withHoldup = false;
    cap::SampleLifeCurve(cap::AnalyseLife(inputs), inputs.options, 5, curve);
    EXPECT_TRUE(curve.empty());
}

} // namespace
