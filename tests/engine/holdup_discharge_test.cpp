/*
 * Tests the discharge formulas at constant power and at constant current, and the reason each
 * discharge ends. ConstantPowerTime is first checked against the numerically integrated
 * ReferenceTime; ConstantPowerDischarge is then checked to report that same time for the end
 * voltage it chose, so its table needs only coarse times. Cut-offs are terminal voltages, while
 * start and end voltages are internal ones, before the ESR drop. At constant power the two are
 * linked by Vc = Vt + R·P/Vt, which most expected end voltages in the tables come from.
 */
#include "engine/holdup_discharge.h"

#include "case_name.h"
#include "holdup_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace cap;
using namespace cap::test;

namespace {

using cap::HoldupEnd;
using cap::HoldupFailure;

// The closed form against the integrated differential equation, to 1e-9 relative, on spans
// that are wide, narrow, and narrow right above the maximum-power point, where a plain
// difference F(v1) − F(v2) would keep only a few digits.
struct TimeCase {
    const char* name;
    double capacitance;
    double esr;
    double inputPower;
    // Internal voltages at the start and the end of the span. With ESR, v2 must not lie below
    // √(4·R·P): ReferenceTime takes the root of the difference, and below that point no current
    // delivers the power.
    double v1;
    double v2;
};

class ConstantPowerTimeTest : public testing::TestWithParam<TimeCase> {};

TEST_P(ConstantPowerTimeTest, AgreesWithTheIntegratedDischarge) {
    const TimeCase& c = GetParam();
    const double time = cap::ConstantPowerTime(c.capacitance, c.esr, c.inputPower, c.v1, c.v2);
    const double reference =
        cap::test::ReferenceTime(c.capacitance, c.esr, c.inputPower, c.v1, c.v2);
    // Guards the division below. Comparing the ratio keeps the bound relative, which matters
    // because the near-equal spans last only nanoseconds: 3000 F falling by 2.7e-10 V at about 386
    // A takes about 2 ns.
    ASSERT_GT(reference, 0);
    EXPECT_NEAR(time / reference, 1, 1e-9) << time << " against " << reference;
}

constexpr double kMaxPowerPoint = 2.0; // √(4·0.05 Ω·20 W)

// The spans shrink to 1e-12 of the start voltage, and three rows end at or just above the 2 V
// maximum-power point of the small cell. With zero ESR that point is at 0 V and the current is
// simply P/V, so those rows cover the limit where a formula dividing by R would break down.
INSTANTIATE_TEST_SUITE_P(
    Spans, ConstantPowerTimeTest,
    testing::Values(TimeCase{"large_cell_to_half_voltage", 3000, 0.29e-3, 1000, 2.7, 1.35},
                    TimeCase{"small_cell_to_max_power_point", 10, 0.05, 20, 2.7, kMaxPowerPoint},
                    TimeCase{"near_equal_voltages", 3000, 0.29e-3, 1000, 2.7, 2.7 - 2.7e-10},
                    TimeCase{"near_equal_at_tiny_esr", 3000, 1e-9, 1000, 2.7, 2.7 * (1 - 1e-12)},
                    TimeCase{"near_equal_above_max_power_point", 10, 0.05, 20,
                             kMaxPowerPoint*(1 + 1e-6) + 1e-11, kMaxPowerPoint*(1 + 1e-6)},
                    TimeCase{"narrow_span_ending_at_max_power_point", 10, 0.05, 20,
                             kMaxPowerPoint + 1e-9, kMaxPowerPoint},
                    TimeCase{"module_bank", 500, 1.74e-3, 2400, 16, 9.5},
                    TimeCase{"zero_esr", 3000, 0, 1000, 2.7, 1.35},
                    TimeCase{"zero_esr_near_equal", 3000, 0, 1000, 2.7, 2.7 - 2.7e-10}),
    CaseName<TimeCase>);

// Without ESR all the stored energy reaches the load: 3000·(7.29 − 1.8225)/2000 = 8.20125 s.
TEST(ConstantPowerTime, ZeroEsrIsTheEnergyBalance) {
    EXPECT_DOUBLE_EQ(cap::ConstantPowerTime(3000, 0, 1000, 2.7, 1.35),
                     3000 * (2.7 * 2.7 - 1.35 * 1.35) / (2 * 1000));
}

// An empty span and a reversed one both give exactly 0, not a negative time.
TEST(ConstantPowerTime, NothingBelowTheEndVoltage) {
    EXPECT_EQ(cap::ConstantPowerTime(3000, 0.29e-3, 1000, 1.35, 1.35), 0);
    EXPECT_EQ(cap::ConstantPowerTime(3000, 0.29e-3, 1000, 1.35, 2.7), 0);
}

// One discharge with its expected outcome. A row that fails to start has end None, a failure
// reason, and 0 for both end voltage and time.
struct DischargeCase {
    const char* name;
    double capacitance;
    double esr;
    double inputPower;
    double start;
    double cutoff; // terminal
    HoldupEnd end;
    HoldupFailure failure;
    double endVoltage; // internal
    double time;       // to 5 significant digits; 0 for none
    // In amperes; nullopt means no limit. It stays last so that rows without a limit can leave it
    // out.
    std::optional<double> currentLimit = std::nullopt;
};

class ConstantPowerDischargeTest : public testing::TestWithParam<DischargeCase> {};

TEST_P(ConstantPowerDischargeTest, EndsForItsReason) {
    const DischargeCase& c = GetParam();
    const cap::Discharge discharge = cap::ConstantPowerDischarge(c.capacitance, c.esr, c.inputPower,
                                                                 c.start, c.cutoff, c.currentLimit);
    EXPECT_EQ(discharge.end, c.end);
    EXPECT_EQ(discharge.failure, c.failure);
    EXPECT_DOUBLE_EQ(discharge.endVoltage, c.endVoltage);
    // Relative for times above 1 s and an absolute 5e-5 s below, so that rows expecting 0 still
    // have a usable tolerance.
    EXPECT_NEAR(discharge.time, c.time, std::max(c.time, 1.0) * 5e-5);
    // The time must be exactly that of the closed form down to the reported end voltage. Rows with
    // None are left out because their end voltage of 0 is a placeholder and not a point on the
    // discharge.
    if (c.end != HoldupEnd::None) {
        EXPECT_EQ(discharge.time, cap::ConstantPowerTime(c.capacitance, c.esr, c.inputPower,
                                                         c.start, discharge.endVoltage));
    }
}

// The cut-off terminal voltage 1.08197 V of the large cell is internal 1.35 V at 1000 W.
const double kLargeCellCutoff = (1.35 + std::sqrt(1.35 * 1.35 - 4 * 0.29e-3 * 1000)) / 2;

// The limit reached first while the voltage falls ends the discharge. For the small cell a 1.1 V
// cut-off is 1.1 + 0.05·20/1.1 = 2.009 V internal, just above the 2 V maximum-power point, so the
// voltage ends it; at 0.9 V the power does, and at exactly 1.0 V, where both coincide, the voltage
// is reported. A start can fail in three ways: 40 W exceeds 2.7²/(4·0.05) = 36.45 W, the first
// terminal voltage of 2.257 V is not above a 2.5 V cut-off, or the first current of 8.86 A exceeds
// an 8 A limit.
INSTANTIATE_TEST_SUITE_P(
    EndReasons, ConstantPowerDischargeTest,
    testing::Values(
        DischargeCase{"large_cell_to_cutoff", 3000, 0.29e-3, 1000, 2.7, kLargeCellCutoff,
                      HoldupEnd::Voltage, HoldupFailure::None, 1.35, 7.5315},
        DischargeCase{"cutoff_above_max_power_point", 10, 0.05, 20, 2.7, 1.1, HoldupEnd::Voltage,
                      HoldupFailure::None, 1.1 + 1 / 1.1, 0.61157},
        DischargeCase{"cutoff_exactly_at_max_power_point", 10, 0.05, 20, 2.7, 1.0,
                      HoldupEnd::Voltage, HoldupFailure::None, 2.0, 0.61642},
        DischargeCase{"cutoff_below_max_power_point", 10, 0.05, 20, 2.7, 0.9, HoldupEnd::Power,
                      HoldupFailure::None, 2.0, 0.61642},
        DischargeCase{"cutoff_zero_ends_at_max_power_point", 10, 0.05, 20, 2.7, 0, HoldupEnd::Power,
                      HoldupFailure::None, 2.0, 0.61642},
        DischargeCase{"zero_esr_to_cutoff", 3000, 0, 1000, 2.7, 1.35, HoldupEnd::Voltage,
                      HoldupFailure::None, 1.35, 8.20125},
        DischargeCase{"zero_esr_to_zero", 3000, 0, 1000, 2.7, 0, HoldupEnd::Voltage,
                      HoldupFailure::None, 0, 10.935},
        DischargeCase{"start_at_max_power_point", 10, 0.05, 20, 2.0, 0.5, HoldupEnd::Power,
                      HoldupFailure::None, 2.0, 0},
        DischargeCase{"power_above_maximum", 10, 0.05, 40, 2.7, 0.5, HoldupEnd::None,
                      HoldupFailure::PowerAboveMaximum, 0, 0},
        DischargeCase{"start_terminal_at_cutoff", 10, 0, 20, 2.7, 2.7, HoldupEnd::None,
                      HoldupFailure::StartNotAboveCutoff, 0, 0},
        DischargeCase{"start_terminal_below_cutoff", 10, 0.05, 20, 2.7, 2.5, HoldupEnd::None,
                      HoldupFailure::StartNotAboveCutoff, 0, 0},
        // The limit's terminal voltage 20 W / 10 A = 2 V, internal 2 + 0.05·10.
        DischargeCase{"current_limit_above_cutoff", 10, 0.05, 20, 2.7, 0.9, HoldupEnd::Current,
                      HoldupFailure::None, 2.5, 0.212993, 10},
        DischargeCase{"current_limit_below_cutoff", 10, 0.05, 20, 2.7, 1.1, HoldupEnd::Voltage,
                      HoldupFailure::None, 1.1 + 1 / 1.1, 0.61157, 40},
        DischargeCase{"current_limit_close_to_max_power_point", 10, 0.05, 20, 2.7, 0.9,
                      HoldupEnd::Current, HoldupFailure::None, 20.0 / 12 + 0.6, 0.427388, 12},
        // 25 A is beyond the 20 A at the maximum-power point, which comes first
        // although Pin/Ilim + R·Ilim = 2.05 V lies above it.
        DischargeCase{"current_limit_beyond_max_power_point", 10, 0.05, 20, 2.7, 0.5,
                      HoldupEnd::Power, HoldupFailure::None, 2.0, 0.61642, 25},
        DischargeCase{"start_current_above_limit", 10, 0.05, 20, 2.7, 0.9, HoldupEnd::None,
                      HoldupFailure::CurrentAtLimit, 0, 0, 8},
        DischargeCase{"zero_esr_to_current_limit", 3000, 0, 1000, 2.7, 1.35, HoldupEnd::Current,
                      HoldupFailure::None, 2.0, 4.935, 500}),
    CaseName<DischargeCase>);

// One constant-current discharge of the 10 F cell. The current does not change, so a limit can
// only forbid the start, not end the discharge midway.
struct CurrentCase {
    const char* name;
    double esr;
    double current;
    double start;
    double cutoff; // terminal
    std::optional<double> currentLimit;
    HoldupEnd end;
    HoldupFailure failure;
    double time; // s
};

class ConstantCurrentDischargeTest : public testing::TestWithParam<CurrentCase> {};

// 10 F: t = C·(V1 − I·R − Vcut)/I, on values that binary fractions hold exactly.
TEST_P(ConstantCurrentDischargeTest, FallsLinearlyToTheCutoff) {
    const CurrentCase& c = GetParam();
    const cap::Discharge discharge =
        cap::ConstantCurrentDischarge(10, c.esr, c.current, c.start, c.cutoff, c.currentLimit);
    EXPECT_EQ(discharge.end, c.end);
    EXPECT_EQ(discharge.failure, c.failure);
    EXPECT_DOUBLE_EQ(discharge.time, c.time);
    // The terminals end at the cut-off, so the internal voltage ends one ESR drop higher: 1 +
    // 2·0.25 = 1.5 V.
    if (c.end != HoldupEnd::None) {
        EXPECT_DOUBLE_EQ(discharge.endVoltage, c.cutoff + c.current * c.esr);
    }
}

// The first row drops 0.5 V in the ESR and has 10·(3 − 0.5 − 1)/2 = 7.5 s. The boundaries differ:
// a current equal to its limit may run, but a first terminal voltage equal to the cut-off may not.
INSTANTIATE_TEST_SUITE_P(
    Ends, ConstantCurrentDischargeTest,
    testing::Values(CurrentCase{"to_cutoff", 0.25, 2, 3, 1, std::nullopt, HoldupEnd::Voltage,
                                HoldupFailure::None, 7.5},
                    CurrentCase{"no_esr", 0, 2, 3, 1, std::nullopt, HoldupEnd::Voltage,
                                HoldupFailure::None, 10},
                    CurrentCase{"current_at_the_limit", 0.25, 2, 3, 1, 2, HoldupEnd::Voltage,
                                HoldupFailure::None, 7.5},
                    CurrentCase{"current_above_the_limit", 0.25, 2, 3, 1, 1.5, HoldupEnd::None,
                                HoldupFailure::CurrentAtLimit, 0},
                    CurrentCase{"first_terminal_at_cutoff", 0.25, 2, 3, 2.5, std::nullopt,
                                HoldupEnd::None, HoldupFailure::StartNotAboveCutoff, 0},
                    CurrentCase{"first_terminal_below_cutoff", 0.25, 2, 3, 2.75, std::nullopt,
                                HoldupEnd::None, HoldupFailure::StartNotAboveCutoff, 0}),
    CaseName<CurrentCase>);

// The reference current is found by bisection on the branch below the maximum-power current, so it
// is independent of the closed form. At 2 V internal the two branches meet and the terminals have
// exactly half.
TEST(TerminalVoltage, IsTheInternalVoltageLessTheEsrDrop) {
    const double vc = 2.7;
    const double current = cap::test::ReferenceCurrent(vc, 0.05, 20);
    EXPECT_NEAR(cap::TerminalVoltage(vc, 0.05, 20), vc - current * 0.05, 1e-12);
    EXPECT_DOUBLE_EQ(cap::TerminalVoltage(2.0, 0.05, 20), 1.0);
}

} // namespace
