// Load profiles: each step kind against a hand case or the hold-up analysis, the energy
// balance of every step, repeats until the cut-off, and the problems named.
#include "engine/load_profile.h"
#include "engine/load_profile_curve.h"

#include "tests/engine/case_name.h"
#include "tests/engine/holdup_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using cap::ProfileStep;
using cap::StepKind;

const cap::StepLimits kNoLimits{1, 0, std::nullopt, 5.0, 1};

cap::LoadProfile Profile(std::vector<ProfileStep> steps) {
    cap::LoadProfile profile;
    profile.steps = std::move(steps);
    return profile;
}

TEST(ProfileSteps, CurrentStepWithoutEsrLosesChargeOnly) {
    // 15 F, 300 mA for 5 s from 5.0 V: 0.1 V.
    const cap::StepOutcome out = cap::CurrentStep({15, 0}, 0.3, 5.0, 5, kNoLimits);
    EXPECT_DOUBLE_EQ(out.endTerminal, 4.9);
    EXPECT_EQ(out.failure, cap::StepFailure::None);
}

TEST(ProfileSteps, BurstDropsByItsIrAndItsCharge) {
    // 1 F, 50 mΩ, 2 A for 577 µs from 4.2 V: 0.1 V of IR, then 1.154 mV of charge.
    const cap::StepOutcome out = cap::CurrentStep({1, 0.05}, 2, 4.2, 577e-6, kNoLimits);
    EXPECT_NEAR(out.startTerminal, 4.1, 1e-12);
    EXPECT_NEAR(out.endTerminal, 4.1 - 1.154e-3, 1e-12);
}

TEST(ProfileSteps, PowerStepAloneIsTheHoldup) {
    cap::HoldupInputs inputs = cap::test::SingleCell(10, 2.7, 0.05, 1.0, 2);
    inputs.options.efficiencyPercent = 90;
    const cap::HoldupResult holdup = cap::AnalyseHoldup(inputs);
    const cap::ProfileResult profile =
        cap::AnalyseProfile(inputs, Profile({{1e9, StepKind::Power, 2}}));
    EXPECT_FALSE(profile.beginOfLife.ridesThrough);
    EXPECT_EQ(profile.beginOfLife.failsAt, holdup.beginOfLife.time);
    EXPECT_EQ(profile.endOfLife.failsAt, holdup.endOfLife.time);
    EXPECT_EQ(profile.beginOfLife.failure, cap::StepFailure::Voltage);
}

TEST(ProfileSteps, PowerStepEndsWhereItsTimeIsUsed) {
    const double c = 10, r = 0.05, p = 2, v1 = 2.7;
    const cap::StepOutcome out = cap::PowerStep({c, r}, p, v1, 3, kNoLimits);
    EXPECT_NEAR(cap::ConstantPowerTime(c, r, p, v1, out.endVoltage), 3, 1e-12);
    EXPECT_EQ(out.energyOut, p * 3);
}

// Energy kept in the capacitor, lost in the ESR and delivered at the terminals add up, so
// the closed forms of ∫ i² dt and of the end voltages agree with each other.
struct BalanceCase {
    std::string name;
    ProfileStep step;
    double start;
};

class StepEnergyBalance : public testing::TestWithParam<BalanceCase> {};

TEST_P(StepEnergyBalance, StoredLostAndDeliveredAddUp) {
    const cap::StepBank bank{10, 0.08};
    const cap::StepLimits limits{0.9, 1.0, std::nullopt, 2.7, 0.8};
    const BalanceCase& c = GetParam();
    const cap::StepOutcome out = cap::RunStep(c.step, bank, c.start, limits);
    const double stored =
        0.5 * bank.capacitance * (c.start * c.start - out.endVoltage * out.endVoltage);
    const double lost = bank.esr * out.currentSquaredTime;
    EXPECT_NEAR(stored, out.energyOut + lost, 1e-9 * stored);
}

INSTANTIATE_TEST_SUITE_P(Profile, StepEnergyBalance,
                         testing::Values(BalanceCase{"current", {2, StepKind::Current, 3}, 2.7},
                                         BalanceCase{"power", {2, StepKind::Power, 2}, 2.7},
                                         BalanceCase{
                                             "power_near_its_end", {5.5, StepKind::Power, 2}, 2.7}),
                         cap::test::CaseName<BalanceCase>);

TEST(ProfileSteps, ChargeStepReachesWhatTheChargeFromEmptyTakes) {
    const cap::StepBank bank{10, 0.1};
    const cap::Charger charger{1, 2.0, 80, 1};
    const cap::StepLimits limits{1, 0, std::nullopt, 2.7, 0.8};
    // The bank-design charger gives the times to several voltages; the step run for each
    // such time from empty must arrive there.
    for (const double target : {0.5, 1.9, 2.4, 2.68}) {
        const double t = cap::ChargeFromEmpty(10, 0.1, 2.7, charger, target).total();
        const cap::StepOutcome out = cap::ChargeStep(bank, 1, 2.0, 0, t, limits);
        EXPECT_NEAR(out.endVoltage, target, 1e-9) << target;
    }
}

TEST(ProfileSteps, ChargeStepMatchesAnIntegration) {
    // The charger gives the least of its current, the current that puts its power limit into
    // the terminal, and the current that holds the terminal at the float voltage; stepped
    // with the midpoint rule, ∫ i² dt beside.
    const double c = 10, r = 0.08, current = 2, power = 0.8 * 3.0, vFloat = 2.7;
    const auto at = [&](double v) {
        const double byPower = (std::sqrt(v * v + 4 * r * power) - v) / (2 * r);
        return std::min({current, byPower, (vFloat - v) / r});
    };
    double v = 0.5, squares = 0;
    const double dt = 1e-4;
    for (int i = 0; i < 600000; ++i) {
        const double half = v + 0.5 * dt * at(v) / c;
        squares += at(half) * at(half) * dt;
        v += dt * at(half) / c;
    }
    const cap::StepLimits limits{1, 0, std::nullopt, vFloat, 0.8};
    const cap::StepOutcome out = cap::ChargeStep({c, r}, current, 3.0, 0.5, 60, limits);
    EXPECT_NEAR(out.endVoltage, v, 1e-6);
    EXPECT_NEAR(out.currentSquaredTime, squares, 1e-5 * squares);
}

TEST(ProfileSteps, ChargeAtTheFloatVoltageDrawsNothing) {
    const cap::StepOutcome out = cap::ChargeStep({10, 0.1}, 1, std::nullopt, 5.0, 2, kNoLimits);
    EXPECT_EQ(out.endVoltage, 5.0);
    EXPECT_EQ(out.currentSquaredTime, 0);
}

TEST(LoadProfile, BurstsWithoutRechargeUntilTheCutoff) {
    // Each burst takes 1.154 mV; the one that starts at 4.2 − k·1.154 mV fails where its end,
    // 0.101154 V lower, reaches 3.3 V: k = 693 bursts are held, the 694th fails.
    cap::HoldupInputs inputs = cap::test::SingleCell(1, 4.2, 0.05, 3.3, 0);
    cap::LoadProfile profile =
        Profile({{577e-6, StepKind::Current, 2}, {4.038e-3, StepKind::Rest}});
    profile.repeatUntilFailure = true;
    const cap::ProfileRun run = cap::AnalyseProfile(inputs, profile).beginOfLife;
    EXPECT_FALSE(run.ridesThrough);
    EXPECT_EQ(run.passesHeld, 693);
    EXPECT_EQ(run.failsAtStep, 1);
    EXPECT_EQ(run.failure, cap::StepFailure::Voltage);
    EXPECT_NEAR(run.minTerminal, 3.3, 1e-12);
    // rms of 2 A for 577 µs in 4.615 ms.
    EXPECT_NEAR(run.rmsCellCurrent, 2 * std::sqrt(577e-6 / 4.615e-3), 1e-12);
}

TEST(LoadProfile, RechargedBurstsRideThroughForEver) {
    cap::HoldupInputs inputs = cap::test::SingleCell(1, 4.2, 0.05, 3.3, 0);
    cap::LoadProfile profile =
        Profile({{577e-6, StepKind::Current, 2}, {4.038e-3, StepKind::Charge, 1}});
    profile.repeatUntilFailure = true;
    const cap::ProfileRun run = cap::AnalyseProfile(inputs, profile).beginOfLife;
    EXPECT_TRUE(run.ridesThrough);
    EXPECT_TRUE(run.unbounded);
    // The charger holds 4.2 V: a gap g below it before a burst of δ = 1.154 mV closes to
    // (g + δ)·k, k = e^(−4.038 ms/(50 mΩ·1 F)), until g = δ·k/(1 − k); the lowest terminal is
    // the burst's end from there.
    const double k = std::exp(-4.038e-3 / 0.05);
    const double gap = 1.154e-3 * k / (1 - k);
    EXPECT_NEAR(run.minTerminal, 4.2 - gap - 1.154e-3 - 0.1, 1e-9);
}

TEST(LoadProfile, RepeatCountsWholePasses) {
    cap::HoldupInputs inputs = cap::test::SingleCell(15, 5, 0, 0.5, 0);
    cap::LoadProfile profile = Profile({{5, StepKind::Current, 0.3}, {1, StepKind::Rest}});
    profile.repeat = 4;
    const cap::ProfileRun run = cap::AnalyseProfile(inputs, profile).beginOfLife;
    EXPECT_EQ(run.passesHeld, 4);
    EXPECT_NEAR(run.endVoltage, 4.6, 1e-12);
    EXPECT_NEAR(run.minAt, 4 * 6 - 1, 1e-12); // the end of the last current step
    EXPECT_EQ(run.minAtStep, 1);
}

struct ProblemCase {
    std::string name;
    cap::LoadProfile profile;
    cap::LoadProfileProblem expected;
};

class ProfileProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(ProfileProblems, AreNamed) {
    EXPECT_EQ(cap::CheckProfile(GetParam().profile), GetParam().expected);
}

cap::LoadProfile Repeated(std::int64_t times) {
    cap::LoadProfile profile = Profile({{1, StepKind::Rest}});
    profile.repeat = times;
    return profile;
}

INSTANTIATE_TEST_SUITE_P(
    Profile, ProfileProblems,
    testing::Values(ProblemCase{"no_steps", Profile({}), cap::LoadProfileProblem::NoSteps},
                    ProblemCase{"zero_seconds", Profile({{0, StepKind::Rest}}),
                                cap::LoadProfileProblem::StepNotPositive},
                    ProblemCase{"power_of_0", Profile({{1, StepKind::Power, 0}}),
                                cap::LoadProfileProblem::ValueNotPositive},
                    ProblemCase{"charge_power_0", Profile({{1, StepKind::Charge, 1, 0.0}}),
                                cap::LoadProfileProblem::ChargePowerNotPositive},
                    ProblemCase{"repeat_0", Repeated(0),
                                cap::LoadProfileProblem::RepeatNotPositive}),
    cap::test::CaseName<ProblemCase>);

TEST(LoadProfile, PowerAboveTheMaximumFailsAtTheStepStart) {
    cap::HoldupInputs inputs = cap::test::SingleCell(10, 2.7, 0.5, 0.5, 0);
    // 2.7²/(4·0.5) = 3.645 W at most.
    const cap::ProfileResult result =
        cap::AnalyseProfile(inputs, Profile({{1, StepKind::Rest}, {1, StepKind::Power, 4}}));
    EXPECT_EQ(result.problem, cap::LoadProfileProblem::None);
    EXPECT_EQ(result.beginOfLife.failure, cap::StepFailure::Power);
    EXPECT_EQ(result.beginOfLife.failsAtStep, 2);
    EXPECT_EQ(result.beginOfLife.failsAt, 1);
}

} // namespace

namespace {

TEST(ProfileCurve, StepEndsExactlyAndSpreadPointsBetween) {
    // 10 F, 0.1 Ω from 5 V: 3 A for 2 s (4.4 V inside), 1 s of rest, then a 2 A charger for
    // 3 s: 2 s of constant current to 4.8 V, then 1 s of the float voltage held with τ = 1 s.
    cap::HoldupInputs inputs = cap::test::SingleCell(10, 5, 0.1, 1, 0);
    const cap::LoadProfile profile =
        Profile({{2, StepKind::Current, 3}, {1, StepKind::Rest}, {3, StepKind::Charge, 2}});
    const cap::ProfileResult result = cap::AnalyseProfile(inputs, profile);
    const cap::ProfileCurves curves = cap::SampleProfileCurves(inputs, profile, result, 5);
    const std::vector<cap::ProfilePoint>& c = curves.beginOfLife;
    ASSERT_EQ(c.size(), 8U); // three steps' ends, and 1.5 s and 4.5 s inside them
    EXPECT_NEAR(c[1].time, 1.5, 1e-12);
    EXPECT_NEAR(c[1].internal, 5 - 3 * 1.5 / 10, 1e-12);
    EXPECT_NEAR(c[2].terminal, 4.4 - 0.3, 1e-12); // the current step's end
    EXPECT_NEAR(c[3].terminal, 4.4, 1e-12);       // the rest's start: no IR drop
    EXPECT_NEAR(c[5].current, -2, 1e-12);         // the charger's start
    EXPECT_NEAR(c[7].internal, 5 - 0.2 * std::exp(-1), 1e-12);
    EXPECT_NEAR(c[7].current, -0.2 * std::exp(-1) / 0.1, 1e-12);
    for (std::size_t i = 1; i < c.size(); ++i) {
        EXPECT_GE(c[i].time, c[i - 1].time) << i;
    }
}

} // namespace
