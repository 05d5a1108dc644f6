/*
 * Checks the hold-up analysis of a capacitor bank under a constant-power load against worked
 * numbers. The usual course is to take LargeCell, change a few inputs, call AnalyseHoldup and read
 * bank, energies, discharge times, needed size and self-heating from its result. The requirement
 * tests feed the needed size back into ConstantPowerDischarge, to see that it holds for the
 * required time and that a slightly smaller bank does not. Many expected numbers rest on
 * LargeCell, so changing that cell means working them out again.
 */
#include "engine/holdup_analysis.h"
#include "engine/table_field_store.h"

#include "case_name.h"
#include "holdup_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

using namespace cap;
using namespace cap::test;

namespace {

using cap::HoldupEnd;
using cap::HoldupProblem;

// The large worked cell: 3000 F, 0.29 mΩ, 2.7 V, in farads, at 1000 W and 100 %.
cap::HoldupInputs LargeCell() {
    // The arguments are capacitance, cell voltage, ESR, cut-off voltage and load power. The
    // cut-off is half the start voltage, so a quarter of the stored energy stays behind and three
    // quarters are usable.
    return SingleCell(3000, 2.7, 0.29e-3, 1.35, 1000);
}

TEST(HoldupAnalysis, WorkedLargeCell) {
    const cap::HoldupResult result = cap::AnalyseHoldup(LargeCell());
    // A refused analysis leaves its numbers at zero, so the checks below would only repeat the one
    // failure.
    ASSERT_EQ(result.problem, HoldupProblem::None);
    EXPECT_EQ(result.bank.series, 1);
    EXPECT_EQ(result.bank.parallel, 1);
    EXPECT_EQ(result.bank.capacitance, 3000);
    EXPECT_EQ(result.bank.esr, 0.29e-3);
    EXPECT_EQ(result.startVoltage, 2.7);
    EXPECT_EQ(result.cutoffVoltage, 1.35);
    EXPECT_EQ(result.inputPower, 1000);
    // ½ · 3000 F · 2.7² = 10935 J, which is 3.04 Wh at 3600 J each.
    EXPECT_DOUBLE_EQ(result.storedEnergy, 10935);
    EXPECT_NEAR(result.storedEnergy / cap::kJoulesPerWattHour, 3.04, 0.005);
    // ½ · 3000 F · (2.7² − 1.35²) = 8201.25 J, which lasts 8.20125 s at 1000 W if nothing is lost
    // in the ESR.
    EXPECT_DOUBLE_EQ(result.usableEnergy, 8201.25);
    EXPECT_DOUBLE_EQ(result.usableEnergy / result.storedEnergy, 0.75);
    EXPECT_DOUBLE_EQ(result.idealTime, 8.20125);
    // The most a source with inner resistance R can deliver is V²/(4R), reached when half its
    // voltage drops inside it; here about 6284 W, well above the load.
    EXPECT_DOUBLE_EQ(result.maxPower, 2.7 * 2.7 / (4 * 0.29e-3));
    EXPECT_EQ(result.beginOfLife.end, HoldupEnd::Voltage);
    // The cut-off terminal 1.35 V is internal 1.35 V + R·Pin/1.35 V, a little above.
    EXPECT_DOUBLE_EQ(result.beginOfLife.endVoltage, 1.35 + 0.29e-3 * 1000 / 1.35);
    // Shorter than the ideal 8.2 s for two reasons: the ESR turns a part of the energy into heat,
    // and the discharge stops at an internal 1.565 V instead of 1.35 V.
    EXPECT_NEAR(result.beginOfLife.time, 6.7463, 1e-4);
    // 20 % less capacitance and twice the ESR.
    EXPECT_EQ(result.endOfLife.end, HoldupEnd::Voltage);
    // With 0.58 mΩ the terminal reaches 1.35 V at an internal 1.78 V, so the time falls by 37 %,
    // far more than the 20 % of lost capacitance.
    EXPECT_NEAR(result.endOfLife.time, 4.2646, 1e-4);
    // These answers come only when asked for: the first two need a required time, the self-heating
    // needs a thermal resistance.
    EXPECT_FALSE(result.capacitanceNeeded.has_value());
    EXPECT_FALSE(result.stringsNeeded.has_value());
    EXPECT_FALSE(result.selfHeating.has_value());
}

// Internal 2.7 V down to internal 1.35 V: the cut-off is the terminal voltage there.
TEST(HoldupAnalysis, WorkedLargeCellToInternalHalfVoltage) {
    cap::HoldupInputs inputs = LargeCell();
    // With terminal voltage u and internal voltage v, u² − v·u + R·P = 0. The larger root, about
    // 1.08 V, is the one with the smaller current, on which the discharge runs down; the smaller
    // root would be about 0.27 V.
    inputs.options.cutoffVoltage = (1.35 + std::sqrt(1.35 * 1.35 - 4 * 0.29e-3 * 1000)) / 2;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    EXPECT_DOUBLE_EQ(result.beginOfLife.endVoltage, 1.35);
    // Longer than the 6.7463 s of the test before, as the internal voltage may now fall to 1.35 V
    // and not just to 1.565 V.
    EXPECT_NEAR(result.beginOfLife.time, 7.5315, 5e-5);
}

TEST(HoldupAnalysis, EfficiencyRaisesTheInputPower) {
    cap::HoldupInputs inputs = LargeCell();
    inputs.options.efficiencyPercent = 80;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    // 1000 W / 0.8 = 1250 W are drawn from the bank, so the ideal time is 8201.25 J / 1250 W =
    // 6.561 s.
    EXPECT_DOUBLE_EQ(result.inputPower, 1250);
    EXPECT_DOUBLE_EQ(result.idealTime, 0.8 * 8201.25 / 1000);
}

TEST(HoldupAnalysis, ZeroEsrHasNoPowerLimit) {
    cap::HoldupInputs inputs = LargeCell();
    // V²/(4R) has no bound at R = 0, and the infinity must not spoil the times, which then equal
    // the ideal ones.
    inputs.window.cellEsr = 0;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    EXPECT_TRUE(std::isinf(result.maxPower));
    EXPECT_DOUBLE_EQ(result.beginOfLife.time, result.idealTime);
    // Twice an ESR of zero is still zero, so only the 20 % loss of capacitance shortens the time.
    EXPECT_DOUBLE_EQ(result.endOfLife.time, 0.8 * result.idealTime);
}

TEST(HoldupAnalysis, EndOfLifeLosesCapacitanceAndGainsEsr) {
    cap::HoldupInputs inputs = LargeCell();
    inputs.options.capacitanceLossPercent = 30;
    inputs.options.esrFactor = 3;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    // 3000 F · 0.7 = 2100 F, and 0.29 mΩ · 3 = 0.87 mΩ.
    EXPECT_DOUBLE_EQ(result.endOfLifeBank.capacitance, 2100);
    EXPECT_DOUBLE_EQ(result.endOfLifeBank.esr, 0.87e-3);
    EXPECT_EQ(result.endOfLife.end, HoldupEnd::Voltage);
    // ConstantPowerTime is given internal voltages, so the end is the terminal 1.35 V plus the
    // drop of 0.87 mΩ · 1000 W / 1.35 V, together 1.994 V. The cut-off option, by contrast, is a
    // terminal voltage.
    EXPECT_DOUBLE_EQ(result.endOfLife.time,
                     cap::ConstantPowerTime(2100, 0.87e-3, 1000, 2.7, 1.35 + 0.87 / 1.35));
}

// 16 V over 2.7 V cells needs 6 in series; 1000 F of 3000 F cells, 2 strings of 500 F.
TEST(HoldupAnalysis, ModuleBankFromThePassCounts) {
    cap::TableFieldStore fields;
    fields.setText("txtMc", "1000000000");
    fields.setText("txtMv", "16");
    fields.setText("txt_C", "3000000000");
    fields.setText("txtV_c", "2.7");
    fields.setText("txtEsr", "0.000295"); // the module ESR text shows 0.00089, not 0.000885
    fields.setText("txtFdv", "9");
    cap::HoldupInputs inputs;
    // The texts are in millionths of a farad, and the factor 1e6 turns them into farads:
    // 1000000000 becomes 1000 F.
    inputs.window = cap::ReadMainWindowValues(fields, 1e6);
    inputs.options.loadPower = 100;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    ASSERT_EQ(result.problem, HoldupProblem::None);
    // 16 / 2.7 = 5.93 is rounded up to 6 cells, which makes the rated voltage 6 · 2.7 = 16.2 V,
    // and one string 3000 / 6 = 500 F.
    EXPECT_EQ(result.bank.series, 6);
    EXPECT_EQ(result.bank.parallel, 2);
    EXPECT_DOUBLE_EQ(result.bank.capacitance, 1000);
    EXPECT_DOUBLE_EQ(result.bank.esr, 0.000295 * 6 / 2);
    EXPECT_DOUBLE_EQ(result.bank.ratedVoltage, 16.2);
    // The start follows the module voltage as entered, not the slightly higher 16.2 V that the
    // cells are rated for together.
    EXPECT_EQ(result.startVoltage, 16);
    EXPECT_EQ(result.cutoffVoltage, 9);
}

// An option that is set wins over the window's value; without one the window is followed, as for
// the 16 V and 9 V of the module above.
TEST(HoldupAnalysis, GivenVoltagesReplaceTheFollowedOnes) {
    cap::HoldupInputs inputs = LargeCell();
    inputs.options.startVoltage = 2.5;
    inputs.options.cutoffVoltage = 1.0;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    EXPECT_EQ(result.startVoltage, 2.5);
    EXPECT_EQ(result.cutoffVoltage, 1.0);
    // ½ · 3000 F · (2.5² − 1²) = 7875 J.
    EXPECT_DOUBLE_EQ(result.usableEnergy, 0.5 * 3000 * (2.5 * 2.5 - 1));
}

// Usable energy and ideal time must stop at 0: the plain formula would give ½ · 3000 F · (2.7² −
// 2.8²) = −825 J. The stored energy does not depend on the cut-off and is still reported.
TEST(HoldupAnalysis, StartNotAboveCutoffHasNothingUsable) {
    cap::HoldupInputs inputs = LargeCell();
    inputs.options.cutoffVoltage = 2.8;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    EXPECT_EQ(result.beginOfLife.end, HoldupEnd::None);
    EXPECT_EQ(result.beginOfLife.failure, cap::HoldupFailure::StartNotAboveCutoff);
    EXPECT_EQ(result.usableEnergy, 0);
    EXPECT_EQ(result.idealTime, 0);
    EXPECT_DOUBLE_EQ(result.storedEnergy, 10935);
}

struct ProblemCase {
    const char* name;
    // Spoils an input set that is otherwise good, so the expected problem can only come from this
    // change.
    std::function<void(cap::HoldupInputs&)> change;
    HoldupProblem problem;
};

class HoldupProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(HoldupProblemTest, GivesNoAnalysis) {
    cap::HoldupInputs inputs = LargeCell();
    GetParam().change(inputs);
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    EXPECT_EQ(result.problem, GetParam().problem);
    // The zeros show that a refused analysis fills in neither bank nor times, so a caller has to
    // look at the problem before using any number.
    EXPECT_EQ(result.bank.capacitance, 0);
    EXPECT_EQ(result.beginOfLife.time, 0);
}

// The limits lie on different sides: LargeCell's efficiency of 100 % is accepted and 100.5 is not,
// while a capacitance loss of 100 % is already refused, since no capacitance would be left. The
// NaN power needs a check written as "not above zero", because every ordered comparison with NaN
// is false and "at most zero" would let it through.
INSTANTIATE_TEST_SUITE_P(
    Problems, HoldupProblemTest,
    testing::Values(
        ProblemCase{"no_unit", [](auto& in) { in.window.unitFactor = 0; }, HoldupProblem::NoUnit},
        ProblemCase{"no_series_count",
                    [](auto& in) {
                        in.window.singleCell = false;
                        in.window.moduleVoltage = 16;
                        // 16 V shared among cells of 0 V gives no count of cells.
                        in.window.cellVoltage = 0;
                    },
                    HoldupProblem::NoSeries},
        ProblemCase{"no_parallel_count",
                    [](auto& in) {
                        in.window.singleCell = false;
                        // 16 V over 2.7 V cells gives a good series count of 6, so the analysis
                        // gets as far as the parallel count, which a module of 0 F cannot have.
                        in.window.moduleVoltage = 16;
                        in.window.moduleCapacitance = 0;
                    },
                    HoldupProblem::NoParallel},
        ProblemCase{"capacitance_zero", [](auto& in) { in.window.cellCapacitance = 0; },
                    HoldupProblem::NoCapacitance},
        ProblemCase{"negative_esr", [](auto& in) { in.window.cellEsr = -1e-3; },
                    HoldupProblem::NegativeEsr},
        ProblemCase{"power_zero", [](auto& in) { in.options.loadPower = 0; },
                    HoldupProblem::PowerNotPositive},
        ProblemCase{"power_not_a_number", [](auto& in) { in.options.loadPower = std::nan(""); },
                    HoldupProblem::PowerNotPositive},
        ProblemCase{"efficiency_zero", [](auto& in) { in.options.efficiencyPercent = 0; },
                    HoldupProblem::EfficiencyOutOfRange},
        ProblemCase{"efficiency_above_100", [](auto& in) { in.options.efficiencyPercent = 100.5; },
                    HoldupProblem::EfficiencyOutOfRange},
        ProblemCase{"negative_start", [](auto& in) { in.options.startVoltage = -1; },
                    HoldupProblem::NegativeVoltage},
        ProblemCase{"negative_cutoff", [](auto& in) { in.options.cutoffVoltage = -0.1; },
                    HoldupProblem::NegativeVoltage},
        ProblemCase{"negative_followed_cutoff", [](auto& in) { in.window.cutoffVoltage = -1; },
                    HoldupProblem::NegativeVoltage},
        ProblemCase{"loss_of_100", [](auto& in) { in.options.capacitanceLossPercent = 100; },
                    HoldupProblem::CapacitanceLossOutOfRange},
        ProblemCase{"negative_loss", [](auto& in) { in.options.capacitanceLossPercent = -1; },
                    HoldupProblem::CapacitanceLossOutOfRange},
        ProblemCase{"esr_factor_below_1", [](auto& in) { in.options.esrFactor = 0.99; },
                    HoldupProblem::EsrFactorBelowOne},
        ProblemCase{"voltage_factor_below_1", [](auto& in) { in.options.voltageLifeFactor = 0.9; },
                    HoldupProblem::VoltageFactorBelowOne},
        ProblemCase{"negative_thermal_resistance",
                    [](auto& in) { in.options.thermalResistance = -1; },
                    HoldupProblem::NegativeThermalResistance},
        ProblemCase{"negative_required_time", [](auto& in) { in.options.requiredTime = -1; },
                    HoldupProblem::NegativeTime},
        ProblemCase{"zero_current_limit", [](auto& in) { in.options.currentLimit = 0; },
                    HoldupProblem::CurrentLimitNotPositive}),
    CaseName<ProblemCase>);

// The requirement over the large cell: 20 % loss and double ESR at end of life.
struct RequirementCase {
    const char* name;
    // In seconds. Zero is a valid requirement and is answered with one string, not with none.
    double requiredTime;
    double loadPower;
};

class HoldupRequirementTest : public testing::TestWithParam<RequirementCase> {};

// Tests the meaning of the answer instead of a fixed number: the count found holds for the
// required time, and one string fewer does not.
TEST_P(HoldupRequirementTest, FindsTheSmallestCountOfStrings) {
    cap::HoldupInputs inputs = LargeCell();
    inputs.options.requiredTime = GetParam().requiredTime;
    inputs.options.loadPower = GetParam().loadPower;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    ASSERT_TRUE(result.stringsNeeded.has_value());
    const std::int64_t strings = *result.stringsNeeded;
    // LargeCell is a bank of one string, so n strings have n times its aged capacitance and 1/n of
    // its aged ESR. A bank that cannot carry the load at all counts as 0 s.
    const auto holdup = [&](std::int64_t n) {
        const double scale = static_cast<double>(n);
        const cap::Discharge discharge = cap::ConstantPowerDischarge(
            result.endOfLifeBank.capacitance * scale, result.endOfLifeBank.esr / scale,
            result.inputPower, 2.7, 1.35);
        return discharge.end == HoldupEnd::None ? 0.0 : discharge.time;
    };
    // A count of 0 means that even the largest allowed count is too small, not that no string is
    // needed.
    if (strings == 0) {
        EXPECT_LT(holdup(cap::kMaxStrings), GetParam().requiredTime);
        return;
    }
    EXPECT_GE(holdup(strings), GetParam().requiredTime);
    // One string has no smaller bank to compare with; n = 0 would divide the ESR by zero.
    if (strings > 1) {
        EXPECT_LT(holdup(strings - 1), GetParam().requiredTime);
    }
}

// One aged string gives at most 2.7² / (4 · 0.58 mΩ) = 3142 W, so 10 kW needs at least four
// whatever the time. An hour at a megawatt is 3.6 GJ, which at 6561 J usable per aged string takes
// some 549 000 strings even without losses, so the search has to cover a wide range.
INSTANTIATE_TEST_SUITE_P(Requirements, HoldupRequirementTest,
                         testing::Values(RequirementCase{"one_string_suffices", 1, 1000},
                                         RequirementCase{"zero_time_takes_one_string", 0, 1000},
                                         RequirementCase{"forty_seconds", 40, 1000},
                                         RequirementCase{"power_too_high_for_one_string", 1, 1e4},
                                         RequirementCase{"an_hour_at_a_megawatt", 3600, 1e6},
                                         RequirementCase{"beyond_a_million_strings", 1e6, 1e6}),
                         CaseName<RequirementCase>);

// Pins the two ends as plain numbers. The 0 is a value that is present, unlike the empty optional
// of an analysis without a required time.
TEST(HoldupRequirement, EdgesOfTheStringSearch) {
    cap::HoldupInputs inputs = LargeCell();
    inputs.options.requiredTime = 1;
    EXPECT_EQ(cap::AnalyseHoldup(inputs).stringsNeeded, 1);
    inputs.options.requiredTime = 1e6;
    inputs.options.loadPower = 1e6;
    EXPECT_EQ(cap::AnalyseHoldup(inputs).stringsNeeded, 0);
}

// x times the bank's capacitance with 1/x its ESR: the end-of-life hold-up of the scaled bank.
double ScaledHoldup(const cap::HoldupResult& result, double scale,
                    std::optional<double> currentLimit = std::nullopt) {
    // The result does not supply the current limit, so a test that sets one in its inputs must
    // pass it here as well, or the discharge would be followed past its real end.
    const cap::Discharge discharge = cap::ConstantPowerDischarge(
        result.endOfLifeBank.capacitance * scale, result.endOfLifeBank.esr / scale,
        result.inputPower, result.startVoltage, result.cutoffVoltage, currentLimit);
    return discharge.end == HoldupEnd::None ? 0.0 : discharge.time;
}

// The capacitance is the smallest scale of the bank that holds, found to 1e-9, and so lies
// between the counts of strings: more than n − 1 strings' worth, at most n.
TEST_P(HoldupRequirementTest, CapacitanceIsTheSmallestScaledBankThatHolds) {
    cap::HoldupInputs inputs = LargeCell();
    inputs.options.requiredTime = GetParam().requiredTime;
    inputs.options.loadPower = GetParam().loadPower;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    ASSERT_TRUE(result.capacitanceNeeded.has_value());
    // The needed capacitance is that of a new bank, so it is divided by the new bank's 3000 F; the
    // scale is then applied to the aged bank, which has already lost its 20 %.
    const double scale = *result.capacitanceNeeded / result.bank.capacitance;
    const double time = GetParam().requiredTime;
    // Both searches must give up together: no count of strings goes with a needed capacitance of
    // 0.
    if (*result.stringsNeeded == 0) {
        EXPECT_EQ(scale, 0);
        EXPECT_LT(ScaledHoldup(result, cap::kMaxCapacitanceScale), time);
        return;
    }
    EXPECT_GE(ScaledHoldup(result, scale), time);
    // A step of 2e-9 below the answer is wider than the search's 1e-9, so the bank there must fall
    // short. With a required time of 0 no bank can fall short, and the check is left out.
    if (time > 0) {
        EXPECT_LT(ScaledHoldup(result, scale * (1 - 2e-9)), time);
    }
    // The count is the scale rounded up to whole strings: a scale of 1.863 would go with 2
    // strings.
    EXPECT_LE(scale, static_cast<double>(*result.stringsNeeded));
    EXPECT_GT(scale, static_cast<double>(*result.stringsNeeded - 1));
}

// The bank carries the load at begin of life but not at end of life: more cells in parallel
// lower the ESR, so a larger capacitance still holds.
TEST(HoldupRequirement, CapacitanceWhenEndOfLifeCannotCarryTheLoad) {
    cap::HoldupInputs inputs = LargeCell();
    inputs.options.requiredTime = 1;
    // 2.7²/(4·0.29 mΩ) = 6284 W at begin of life, 2.7²/(4·1.16 mΩ) = 1571 W at end of life.
    inputs.options.loadPower = 3000;
    inputs.options.esrFactor = 4;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    EXPECT_NE(result.beginOfLife.end, HoldupEnd::None);
    EXPECT_EQ(result.endOfLife.failure, cap::HoldupFailure::PowerAboveMaximum);
    // Two aged strings can just start the load, at 2 · 1571 = 3142 W, but the terminal is down to
    // 1.35 V when the internal voltage has fallen from 2.7 V to 2.64 V, long before 1 s has
    // passed. The third string brings the time.
    EXPECT_EQ(*result.stringsNeeded, 3);
    const double scale = *result.capacitanceNeeded / 3000;
    EXPECT_GT(scale, 2);
    EXPECT_LE(scale, 3);
    EXPECT_GE(ScaledHoldup(result, scale), 1);
}

// Scaling the capacitance alone at a fixed ESR would ask for C·T/t, more than is needed:
// the added cells in parallel also lower the ESR that the load loses its energy in.
TEST(HoldupRequirement, CapacitanceBelowTheFixedEsrEstimate) {
    // Aged, this small cell has 1.6 F and 0.16 Ω, an ESR large enough for its losses to weigh
    // heavily at 25 W.
    cap::HoldupInputs inputs = SingleCell(2, 5.4, 0.08, 2, 25);
    inputs.options.requiredTime = 1;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    // The aged cell holds for about 0.316 s, so scaling by time alone gives 2 F · 1 s / 0.316 s =
    // 6.337 F.
    const double fixedEsrEstimate = 2 * 1 / result.endOfLife.time;
    EXPECT_NEAR(fixedEsrEstimate, 6.337, 5e-4);
    EXPECT_NEAR(*result.capacitanceNeeded, 3.726, 5e-4);
    // 3.726 F / 2 F = 1.863, hence 2 strings; the estimate at a fixed ESR would have asked for 4.
    EXPECT_EQ(*result.stringsNeeded, 2);
}

// With a current limit the requirement is found against the same end as the discharge.
TEST(HoldupRequirement, CurrentLimitRaisesTheNeed) {
    cap::HoldupInputs inputs = LargeCell();
    inputs.options.requiredTime = 10;
    const cap::HoldupResult free = cap::AnalyseHoldup(inputs);
    inputs.options.currentLimit = 500; // ends at a terminal 2 V instead of 1.35 V
    const cap::HoldupResult limited = cap::AnalyseHoldup(inputs);
    EXPECT_EQ(limited.beginOfLife.end, HoldupEnd::Current);
    EXPECT_EQ(limited.endOfLife.end, HoldupEnd::Current);
    EXPECT_LT(limited.endOfLife.time, free.endOfLife.time);
    // The limit is for the whole bank, not for a string: 1000 W at 500 A ends at 2 V however many
    // strings there are, so the shorter voltage range has to be made up with more capacitance.
    EXPECT_GT(*limited.stringsNeeded, *free.stringsNeeded);
    const double scale = *limited.capacitanceNeeded / 3000;
    EXPECT_GE(ScaledHoldup(limited, scale, 500), 10);
    EXPECT_LT(ScaledHoldup(limited, scale * (1 - 2e-9), 500), 10);
}

struct HeatingCase {
    const char* name;
    double start;         // V over the single cell rated 2.7 V
    double voltageFactor; // k
    // The factor is k to the power of the tenths of a volt below the rating. 2.5 V is two tenths
    // below 2.7 V, so 1.3² = 1.69; 2.8 V is one tenth above, so 1/1.3.
    double expectedFactor;
    bool overRated;
};

class HoldupHeatingTest : public testing::TestWithParam<HeatingCase> {};

// The large cell rated 3000 h at 85 °C with 130 A rms and 3.2 °C/W.
cap::HoldupInputs HeatedLargeCell() {
    // The ambient temperature is left for the test to set, as the temperatures and the life depend
    // on it.
    cap::HoldupInputs inputs = LargeCell();
    // 130² · 0.29 mΩ = 4.901 W of heat in the cell, which 3.2 °C/W turns into the rise of 15.6832
    // °C.
    inputs.window.rmsCurrent = 130;
    inputs.window.baseLife = 3000;
    inputs.window.ratedTemperature = 85;
    inputs.options.thermalResistance = 3.2;
    return inputs;
}

// 130 A rms through 0.29 mΩ and 3.2 °C/W: 15.6832 °C above 65 °C, rated 3000 h at 85 °C, and
// twice that at the end of life, where the ESR has doubled. The heating follows the ESR as it
// ages: 2467.128 h at the rated voltage (the closed form of holdup_life_wear_test.cpp) rather
// than 3000·2^((85 − 80.6832)/10) = 4046.41 h at the new cell's heating.
TEST_P(HoldupHeatingTest, HeatsTheCellAndShortensItsLife) {
    cap::HoldupInputs inputs = HeatedLargeCell();
    inputs.window.ambientTemperature = 65;
    inputs.options.startVoltage = GetParam().start;
    inputs.options.voltageLifeFactor = GetParam().voltageFactor;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    ASSERT_TRUE(result.selfHeating.has_value());
    const cap::SelfHeating& heating = *result.selfHeating;
    EXPECT_DOUBLE_EQ(heating.temperatureRise, 15.6832);
    EXPECT_NEAR(heating.temperatureRise, 15.7, 0.05);
    EXPECT_NEAR(heating.voltageFactor, GetParam().expectedFactor, 1e-12);
    EXPECT_EQ(heating.overRatedVoltage, GetParam().overRated);
    EXPECT_DOUBLE_EQ(heating.temperatureRiseEndOfLife, 2 * 15.6832);
    EXPECT_TRUE(heating.overRatedTemperature); // 96.4 °C at end of life on an 85 °C part
    // The voltage factor multiplies the life found from the temperature: at 2.5 V, 2467.1 h · 1.69
    // = 4169.4 h. The tolerance is relative, so it is equally strict for longer and shorter lives.
    const double life = 2467.128078940284 * GetParam().expectedFactor;
    EXPECT_NEAR(heating.life, life, life * 1e-9);
}

// A factor of 1 switches the influence of the voltage off, as 1 to any power is 1. Exactly the
// rated voltage is not yet over it; the flag needs a higher one.
INSTANTIATE_TEST_SUITE_P(
    VoltageFactor, HoldupHeatingTest,
    testing::Values(HeatingCase{"below_rated_voltage", 2.5, 1.3, 1.69, false},
                    HeatingCase{"below_rated_without_factor", 2.5, 1, 1, false},
                    HeatingCase{"at_rated_voltage", 2.7, 1.3, 1, false},
                    HeatingCase{"above_rated_voltage", 2.8, 1.3, 1 / 1.3, true}),
    CaseName<HeatingCase>);

// The flag is the end-of-life cell's: 50 + 31.4 °C is within 85 °C, 54 + 31.4 °C is not.
TEST(HoldupHeating, FlagsTheEndOfLifeCellAboveItsRatedTemperature) {
    cap::HoldupInputs inputs = HeatedLargeCell();
    // A new cell, 15.7 °C above ambient, stays below 85 °C at both temperatures, so a flag taken
    // from the new cell's heating would fail the second pair.
    for (const auto& [ambient, over] : {std::pair{50.0, false}, std::pair{54.0, true}}) {
        inputs.window.ambientTemperature = ambient;
        EXPECT_EQ(cap::AnalyseHoldup(inputs).selfHeating->overRatedTemperature, over) << ambient;
    }
}

// In a module the cell's share of the start voltage meets the cell's rating.
TEST(HoldupHeating, ModuleCellsShareTheStartVoltage) {
    cap::HoldupInputs inputs = LargeCell();
    inputs.window.singleCell = false;
    inputs.window.moduleVoltage = 16.2; // 6 cells of 2.7 V
    inputs.window.moduleCapacitance = 500;
    inputs.options.startVoltage = 15;
    // Set only so that the self-heating is reported; its size has no influence on the voltage
    // factor.
    inputs.options.thermalResistance = 1;
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    // The cell's share depends on this count. 16.2 / 2.7 is 6 on paper, but a quotient a hair
    // above it, rounded up, would make 7.
    ASSERT_EQ(result.bank.series, 6);
    // 15 V / 6 = 2.5 V per cell, two tenths below the rating, which gives 1.3² with the factor
    // that LargeCell's options already hold.
    EXPECT_NEAR(result.selfHeating->voltageFactor, 1.69, 1e-12);
}

} // namespace
