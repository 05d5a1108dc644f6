// Bank design: the worst cell, balancing, standby, charging, readiness and the cold corner,
// each against a case worked by hand or an independent integration.
#include "engine/bank_curves.h"
#include "engine/bank_design.h"
#include "engine/bank_results.h"

#include "tests/engine/case_name.h"
#include "tests/engine/holdup_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using cap::BalancingKind;
using cap::BankProblem;

// Scales the leakage currents from milliamperes and the active balancer's accuracy from
// millivolts, so every engine call gets amperes and volts.
constexpr double kMilli = 1e-3;

// A module of `series` cells in one string on the bus voltage, as the main window forms it.
cap::HoldupInputs Module(double cellFarads, double cellRatedV, double cellEsr, double busV,
                         double series, double loadW = 0) {
    // The cell is built first for its rating, ESR and load, then switched to a module on the bus.
    // `series` enters only as the divisor of the capacitance: six 100 F cells give 16.67 F.
    // Callers must therefore pass a count that suits the bus, as 6 does for 16 V, where each 2.7 V
    // cell gets 2.667 V.
    cap::HoldupInputs inputs = cap::test::SingleCell(cellFarads, cellRatedV, cellEsr, 0, loadW);
    inputs.window.singleCell = false;
    inputs.window.moduleVoltage = busV;
    inputs.window.moduleCapacitance = cellFarads / series;
    return inputs;
}

// Voltages are in volts and the tolerance in percent, minus before plus. `expected` is the voltage
// on the one cell at the bottom of the tolerance band while all the others sit at the top.
struct ChargeVoltageCase {
    std::string name;
    double bus;
    double series;
    cap::CapacitanceTolerance tolerance;
    double expected;
};

class ChargeCellVoltage : public testing::TestWithParam<ChargeVoltageCase> {};

// Cells in series carry the same charge, so voltage divides as 1/C and the smallest cell gets V/(1
// + (S − 1)·C_min/C_max). The margin of 5e-5 V is half a unit in the fourth decimal, to which
// 3.0968 is rounded.
TEST_P(ChargeCellVoltage, SmallestCellTakesTheLargestShare) {
    const ChargeVoltageCase& c = GetParam();
    EXPECT_NEAR(cap::ChargeCellVoltage(c.bus, c.series, c.tolerance), c.expected, 5e-5);
}

// With one cell the factor S − 1 is zero, so its wide tolerance must drop out and leave the full
// 2.5 V. With no tolerance the ratio is 1 and the formula falls back to V/S.
INSTANTIATE_TEST_SUITE_P(Bank, ChargeCellVoltage,
                         testing::Values(
                             // 16/(1 + 5/1.2)
                             ChargeVoltageCase{"six_cells_minus0_plus20", 16, 6, {0, 20}, 3.0968},
                             ChargeVoltageCase{"one_cell_takes_the_bus", 2.5, 1, {10, 20}, 2.5},
                             ChargeVoltageCase{"alike_cells_share_evenly", 16, 6, {0, 0}, 16.0 / 6},
                             // C_min/C_max = 0.9/1.1: 5/(1 + 0.8182) = 2.75
                             ChargeVoltageCase{"two_cells_plus_minus10", 5, 2, {10, 10}, 2.75}),
                         cap::test::CaseName<ChargeVoltageCase>);

// `expected` is empty where the cell voltage has no steady bound, so a case can ask for the
// absence of a result as well as for a value.
struct SteadyCase {
    std::string name;
    double bus;
    double series;
    std::optional<cap::CellLeakage> leakage;
    cap::Balancing balancing;
    std::optional<double> expected;
};

class SteadyCellVoltage : public testing::TestWithParam<SteadyCase> {};

TEST_P(SteadyCellVoltage, CellThatLeaksLeastRisesHighest) {
    // Presence is compared first and fatally: the dereference below is then reached only when both
    // sides hold a value, and a bound reported where none exists fails too.
    const SteadyCase& c = GetParam();
    const std::optional<double> steady =
        cap::SteadyCellVoltage(c.bus, c.series, c.leakage, c.balancing);
    ASSERT_EQ(steady.has_value(), c.expected.has_value());
    if (c.expected) {
        EXPECT_NEAR(*steady, *c.expected, 1e-9);
    }
}

// With resistors the highest cell settles at V/S + R·(S − 1)/S·(L_max − L_min), the one cell with
// least leakage against S − 1 with most. For three cells that is 2.5 + 100·⅔·0.010 = 3.1667 V, the
// same as the string current gives. An active balancer replaces the leakage term by its accuracy,
// and equal leakages or a single cell need no balancing for a finite answer.
INSTANTIATE_TEST_SUITE_P(
    Bank, SteadyCellVoltage,
    testing::Values(
        // 2.5 + 50·½·0.006
        SteadyCase{"two_cells_50_ohm",
                   5,
                   2,
                   cap::CellLeakage{13 * kMilli, 7 * kMilli},
                   {BalancingKind::Resistor, 50},
                   2.65},
        // By hand: I through the string, v_k = R·(I − L_k), Σ v_k = 7.5 V gives I = 31.667 mA
        // and the cell without leakage at 100 Ω · 31.667 mA.
        SteadyCase{"three_cells_100_ohm",
                   7.5,
                   3,
                   cap::CellLeakage{10 * kMilli, 0},
                   {BalancingKind::Resistor, 100},
                   3.1666666666666665},
        SteadyCase{"active_balancer_adds_its_accuracy",
                   5,
                   2,
                   cap::CellLeakage{13 * kMilli, 0},
                   {BalancingKind::Active, 0, 20 * kMilli},
                   2.52},
        SteadyCase{"no_balancing_with_a_spread_has_no_bound",
                   5,
                   2,
                   cap::CellLeakage{13 * kMilli, 7 * kMilli},
                   {},
                   std::nullopt},
        SteadyCase{"no_balancing_without_a_spread",
                   5,
                   2,
                   cap::CellLeakage{5 * kMilli, 5 * kMilli},
                   {},
                   2.5},
        SteadyCase{
            "one_cell_needs_no_balancing", 2.5, 1, cap::CellLeakage{5 * kMilli, 0}, {}, 2.5}),
    cap::test::CaseName<SteadyCase>);

// The headroom is 2.7 − 2.5 = 0.2 V and the rise per ohm is ½·0.006 A, which gives 66.67 Ω.
// Feeding that resistance back through SteadyCellVoltage must land on the rating, so the two
// functions have to stay inverses of each other.
TEST(BalancingResistorMax, KeepsTheHighestCellAtItsRating) {
    const cap::CellLeakage leakage{13 * kMilli, 7 * kMilli};
    const std::optional<double> most = cap::BalancingResistorMax(5, 2, 2.7, leakage);
    ASSERT_TRUE(most.has_value());
    EXPECT_NEAR(*most, 0.4 / 0.006, 1e-9);
    const cap::Balancing atMost{BalancingKind::Resistor, *most};
    EXPECT_NEAR(*cap::SteadyCellVoltage(5, 2, leakage, atMost), 2.7, 1e-12);
}

// An empty result covers two opposite situations: the first two calls need no resistor, while in
// the third the even share alone already exceeds the 2.7 V rating.
TEST(BalancingResistorMax, NoneWhereNoneIsNeededOrNoneHelps) {
    const cap::CellLeakage spread{13 * kMilli, 7 * kMilli};
    EXPECT_FALSE(cap::BalancingResistorMax(2.5, 1, 2.7, spread)); // one cell
    EXPECT_FALSE(cap::BalancingResistorMax(5, 2, 2.7, cap::CellLeakage{5 * kMilli, 5 * kMilli}));
    EXPECT_FALSE(cap::BalancingResistorMax(6, 2, 2.7, spread)); // 3 V a cell even with 0 Ω
}

// Capacitance, resistance and leakage are per cell, but the two voltages are the whole bank's, so
// they are divided by the series count. A resistance of 0 stands for no resistor, not for a short
// circuit.
TEST(StandbyTime, HandCases) {
    // R·C·ln 2 for one 10 F cell on 1 kΩ from 2.7 V to 1.35 V.
    EXPECT_NEAR(cap::StandbyTime(10, 1, 1000, 0, 2.7, 1.35), 6931.47, 0.01);
    // Leakage alone: C·ΔV/I = 10 F · 1.35 V / 1 mA per cell, the bank's ΔV shared by 2 cells.
    EXPECT_NEAR(cap::StandbyTime(10, 2, 0, kMilli, 5.4, 2.7), 13500, 1e-9);
    // With neither resistor nor leakage nothing drains the cells, and the time must come out as
    // infinity.
    EXPECT_TRUE(std::isinf(cap::StandbyTime(10, 2, 0, 0, 5.4, 2.7)));
}

TEST(StandbyTime, ResistorsAndLeakageMatchAnIntegration) {
    // Per cell C·dv/dt = −v/R − I, stepped with the midpoint rule.
    const double c = 10, r = 500, leak = 2 * kMilli, series = 3;
    // Works on one cell, from 2.7 V down to 1.333 V. The closed form to compare with is R·C·ln((v₀
    // + R·I)/(v₁ + R·I)) = 5000·ln(3.7/2.333), about 2305 s.
    double v = 8.1 / series, t = 0;
    const double dt = 0.01;
    while (v > 4.0 / series) {
        const double half = v - 0.5 * dt * (v / r + leak) / c;
        v -= dt * (half / r + leak) / c;
        t += dt;
    }
    // The loop stops at the first step at or below the target, so it can overshoot by up to one
    // step of 0.01 s; the margin allows two.
    EXPECT_NEAR(cap::StandbyTime(c, series, r, leak, 8.1, 4.0), t, 0.02);
}

// dv/dt = i(v)/C with i the charger's current or, where the power limit binds, the current
// that puts P into the terminal; stepped until the terminal reaches the float voltage.
double IntegratedChargeToFloat(double c, double r, double vFloat, double current, double power) {
    // Solves P = i·(v + i·R) for its positive root and takes the smaller of that and the set
    // current. `r` must be above zero, because the root is divided by 2·r. With 1 A, 1 W and 0.2 Ω
    // the limit starts to bind at v = 0.8 V, where the terminal is at 1 V.
    const auto at = [&](double v) {
        const double limited = (std::sqrt(v * v + 4 * r * power) - v) / (2 * r);
        return std::min(current, limited);
    };
    double v = 0, t = 0;
    const double dt = 1e-4;
    // The test is on the terminal, v + i·R, not on the voltage inside, so the result covers
    // constant current and constant power but leaves out the constant-voltage tail.
    while (v + at(v) * r < vFloat) {
        const double half = v + 0.5 * dt * at(v) / c;
        v += dt * at(half) / c;
        t += dt;
    }
    return t;
}

// The charger's fields are current, power limit, efficiency in percent and the remaining shortfall
// in percent of the float voltage at which charging counts as finished. Without ESR the terminal
// equals the inside voltage, so no tail is left; with 0.1 Ω the last 0.1 V has to decay with τ =
// R·C = 1 s.
TEST(ChargeFromEmpty, ConstantCurrentThenConstantVoltage) {
    const cap::Charger charger{1, std::nullopt, 100, 1};
    const cap::ChargeTimes ideal = cap::ChargeFromEmpty(10, 0, 2.7, charger);
    EXPECT_DOUBLE_EQ(ideal.constantCurrent, 27); // C·V/I
    EXPECT_EQ(ideal.constantPower, 0);
    EXPECT_EQ(ideal.constantVoltage, 0);
    EXPECT_NEAR(ideal.energy, 0.5 * 10 * 2.7 * 2.7, 1e-12);

    // The terminal reaches 2.7 V at 2.6 V inside; then 0.1 V decays with 1 s to 0.027 V.
    const cap::ChargeTimes withEsr = cap::ChargeFromEmpty(10, 0.1, 2.7, charger);
    EXPECT_NEAR(withEsr.constantCurrent, 26, 1e-12);
    EXPECT_NEAR(withEsr.constantVoltage, std::log(0.1 / 0.027), 1e-12);
}

TEST(ChargeFromEmpty, PowerLimitTakesOver) {
    // R = 0: 10 s to 1 V at 1 A and 1 W, then C/(2P)·(2.7² − 1²) = 31.45 s, losslessly.
    const cap::ChargeTimes ideal = cap::ChargeFromEmpty(10, 0, 2.7, {1, 1.0, 100, 1});
    // At 1 A the 1 W limit is reached at 1 V, after 10 F · 1 V / 1 A. From there the stored energy
    // grows at P, which gives the quadratic term.
    EXPECT_NEAR(ideal.constantCurrent, 10, 1e-12);
    EXPECT_NEAR(ideal.constantPower, 31.45, 1e-12);
    EXPECT_NEAR(ideal.energy, 0.5 * 10 * 2.7 * 2.7, 1e-12);

    // With ESR, against an integration; a 50 % efficient charger gives half its 2 W limit.
    const cap::ChargeTimes lossy = cap::ChargeFromEmpty(10, 0.2, 2.7, {1, 2.0, 50, 1});
    // The integration gets 1 W, the power left after the 50 % efficiency. It returns one time for
    // both phases, so only the sum can be compared; the two checks below make sure that the limit
    // took over partway.
    EXPECT_NEAR(lossy.constantCurrent + lossy.constantPower,
                IntegratedChargeToFloat(10, 0.2, 2.7, 1, 1), 1e-3);
    EXPECT_GT(lossy.constantCurrent, 0);
    EXPECT_GT(lossy.constantPower, 0);
}

// 10 A through 1 Ω would put 10 V on the terminal of an empty cell, above the 5 V float. Both
// earlier phases must then be exactly zero, and the tail starts from the full 5 V.
TEST(ChargeFromEmpty, CurrentThatReachesTheFloatAtOnceGoesToConstantVoltage) {
    const cap::ChargeTimes times = cap::ChargeFromEmpty(1, 1, 5, {10, std::nullopt, 100, 1});
    EXPECT_EQ(times.constantCurrent, 0);
    EXPECT_EQ(times.constantPower, 0);
    EXPECT_NEAR(times.constantVoltage, std::log(100), 1e-12); // 5 V → within 0.05 V, τ = 1 s
}

// The optional last argument ends the charge early at an inside voltage. 0.5 V falls in the
// constant-current phase, 10·0.5/1 = 5 s; 2 V falls in the power phase, 10 s plus 10/2·(2² − 1²) =
// 15 s.
TEST(ChargeFromEmpty, StopsAtTheVoltageAskedFor) {
    const cap::Charger charger{1, 1.0, 100, 1};
    EXPECT_NEAR(cap::ChargeFromEmpty(10, 0, 2.7, charger, 0.5).total(), 5, 1e-12);
    EXPECT_NEAR(cap::ChargeFromEmpty(10, 0, 2.7, charger, 2).total(), 10 + 5 * 3, 1e-12);
}

struct ProblemCase {
    std::string name;
    cap::BankOptions options;
    BankProblem expected;
};

// Starts from default options and changes one thing, so each case names the problem that its own
// change causes. The plain function pointer accepts only lambdas without captures.
cap::BankOptions With(void (*change)(cap::BankOptions&)) {
    cap::BankOptions options;
    change(options);
    return options;
}

class BankProblems : public testing::TestWithParam<ProblemCase> {};

// The same valid module serves every case, so the problem can come only from the options.
TEST_P(BankProblems, AreNamed) {
    const cap::HoldupInputs inputs = Module(10, 2.7, 0.01, 16, 6, 10);
    EXPECT_EQ(cap::AnalyseBankDesign(inputs, GetParam().options).problem, GetParam().expected);
}

// Many cases sit right on the limit: a zero resistance, current, power or factor, and a standby
// target equal to the 16 V start, must all be refused. Leakage is given as maximum, then minimum.
// NaN is included because it compares false with everything, so a check written as `x <= 0` would
// let it through.
INSTANTIATE_TEST_SUITE_P(
    Bank, BankProblems,
    testing::Values(
        ProblemCase{"tolerance_of_100", With([](auto& o) { o.tolerance.minusPercent = 100; }),
                    BankProblem::ToleranceOutOfRange},
        ProblemCase{"negative_tolerance", With([](auto& o) { o.tolerance.plusPercent = -1; }),
                    BankProblem::ToleranceOutOfRange},
        ProblemCase{"negative_leakage", With([](auto& o) {
                        o.leakage = {{-1, 0}};
                    }),
                    BankProblem::NegativeLeakage},
        ProblemCase{"leakage_min_above_max", With([](auto& o) {
                        o.leakage = {{1, 2}};
                    }),
                    BankProblem::LeakageMinAboveMax},
        ProblemCase{"resistor_of_0", With([](auto& o) { o.balancing = {BalancingKind::Resistor}; }),
                    BankProblem::ResistanceNotPositive},
        ProblemCase{"standby_to_the_start", With([](auto& o) { o.standbyTo = 16; }),
                    BankProblem::StandbyTargetNotBelowStart},
        ProblemCase{"charge_current_0", With([](auto& o) { o.charger = cap::Charger{}; }),
                    BankProblem::ChargeCurrentNotPositive},
        ProblemCase{"charge_power_0", With([](auto& o) {
                        o.charger = cap::Charger{1, 0.0};
                    }),
                    BankProblem::ChargePowerNotPositive},
        ProblemCase{"cold_factor_0", With([](auto& o) { o.cold.esr = 0; }),
                    BankProblem::ColdFactorNotPositive},
        ProblemCase{"not_a_number", With([](auto& o) {
                        o.surgeVoltage = std::numeric_limits<double>::quiet_NaN();
                    }),
                    BankProblem::SurgeNotPositive}),
    cap::test::CaseName<ProblemCase>);

// The times are compared exactly, not within a margin: default factors of 1 leave capacitance and
// ESR unchanged to the last bit, so both paths must do the same arithmetic.
TEST(BankDesign, ColdCornerOfFactorsOneIsTheHoldup) {
    const cap::HoldupInputs inputs = Module(100, 2.7, 0.01, 16, 6, 50);
    const cap::BankDesign design = cap::AnalyseBankDesign(inputs, {});
    const cap::HoldupResult holdup = cap::AnalyseHoldup(inputs);
    ASSERT_EQ(design.problem, BankProblem::None);
    EXPECT_EQ(design.coldBeginOfLife->time, holdup.beginOfLife.time);
    EXPECT_EQ(design.coldEndOfLife->time, holdup.endOfLife.time);
}

// The factors are ESR first, then capacitance, and apply on top of the aged bank, not the new one.
// The expected time is built from the hold-up result's own bank, input power and cutoff, so that
// only the two factors differ.
TEST(BankDesign, ColdCornerShortensTheHoldup) {
    const cap::HoldupInputs inputs = Module(100, 2.7, 0.01, 16, 6, 50);
    cap::BankOptions options;
    options.cold = {2.5, 0.9};
    const cap::BankDesign design = cap::AnalyseBankDesign(inputs, options);
    const cap::HoldupResult holdup = cap::AnalyseHoldup(inputs);
    const cap::HoldupBank& aged = holdup.endOfLifeBank;
    const cap::Discharge expected = cap::ConstantPowerDischarge(
        aged.capacitance * 0.9, aged.esr * 2.5, holdup.inputPower, 16, holdup.cutoffVoltage);
    EXPECT_EQ(design.coldEndOfLife->time, expected.time);
    EXPECT_LT(design.coldEndOfLife->time, holdup.endOfLife.time);
}

// Ready means that the bank, already at end of life, would last the required 20 s from this
// voltage down to the 6 V cutoff.
TEST(BankDesign, ReadyVoltageJustHoldsTheRequiredTime) {
    cap::HoldupInputs inputs = Module(100, 2.7, 0.01, 16, 6, 50);
    inputs.options.cutoffVoltage = 6;
    inputs.options.requiredTime = 20;
    cap::BankOptions options;
    options.charger = cap::Charger{2, 40.0, 90, 1};
    const cap::BankDesign design = cap::AnalyseBankDesign(inputs, options);
    ASSERT_TRUE(design.readyVoltage.has_value());
    const cap::HoldupResult holdup = cap::AnalyseHoldup(inputs);
    const cap::HoldupBank& aged = holdup.endOfLifeBank;
    const auto holdupFrom = [&](double start) {
        return cap::ConstantPowerDischarge(aged.capacitance, aged.esr, holdup.inputPower, start, 6)
            .time;
    };
    // The two checks bracket the answer: it must itself be enough, so a search has to return its
    // passing side, and one part in a million less must fall short.
    EXPECT_GE(holdupFrom(*design.readyVoltage), 20);
    EXPECT_LT(holdupFrom(*design.readyVoltage * (1 - 1e-6)), 20);
    // Charging is timed on `design.bank`, whereas the ready voltage was judged on the aged bank.
    // The float stays at 16 V and only the stopping voltage changes, which is why this time must
    // be below that of the full charge.
    const double toReady = cap::ChargeFromEmpty(design.bank.capacitance, design.bank.esr, 16,
                                                *options.charger, *design.readyVoltage)
                               .total();
    EXPECT_EQ(*design.readyTime, toReady);
    EXPECT_LT(*design.readyTime, design.charge->total());
}

// 50 W for 1e6 s is 50 MJ, while 16.67 F at 16 V stores about 2.1 kJ. `readyAsked` stays true so
// that a requirement that can't be met differs from one never set.
TEST(BankDesign, NoReadyVoltageWhereTheBusVoltageFails) {
    cap::HoldupInputs inputs = Module(100, 2.7, 0.01, 16, 6, 50);
    inputs.options.requiredTime = 1e6;
    const cap::BankDesign design = cap::AnalyseBankDesign(inputs, {});
    EXPECT_TRUE(design.readyAsked);
    EXPECT_FALSE(design.readyVoltage.has_value());
}

TEST(BankDesign, WorstCellIsOverItsRating) {
    // Six 2.7 V cells of −0/+20 % on 16 V: 3.0968 V on the smallest on charging.
    cap::BankOptions options;
    options.tolerance = {0, 20};
    options.leakage = cap::CellLeakage{10 * kMilli, 0};
    options.balancing = {BalancingKind::Resistor, 10};
    const cap::BankDesign design =
        cap::AnalyseBankDesign(Module(100, 2.7, 0.01, 16, 6), options, cap::BankLoad::None);
    // A reported problem ends the test here, before the optional results below are dereferenced.
    ASSERT_EQ(design.problem, BankProblem::None);
    EXPECT_NEAR(*cap::WorstCellVoltage(design), 3.0968, 5e-5);
    // Steady: 16/6 + 10·5/6·0.01 = 2.75 V, below the charge transient.
    EXPECT_NEAR(*design.cellSteadyVoltage, 16.0 / 6 + 10 * 5.0 / 6 * 0.01, 1e-12);
    // Six 10 Ω resistors in series across 16 V take 256/60 = 4.27 W.
    EXPECT_NEAR(*design.balancingLoss, 16.0 * 16 / (6 * 10), 1e-12); // N·V²/(S·R), N = 1
}

} // namespace

namespace {

// The 80 % efficiency leaves 1.6 W, which binds only once the terminal reaches 1.6 V, so the curve
// crosses all three phases and starts at the full 1 A. It ends with the terminal at the float
// voltage and the inside 1 % below it.
TEST(BankCurves, ChargeEndsWhereTheChargeTimeSays) {
    cap::BankOptions options;
    options.charger = cap::Charger{1, 2.0, 80, 1};
    const cap::BankDesign design = cap::AnalyseBankDesign(cap::test::SingleCell(10, 2.7, 0.1, 0, 0),
                                                          options, cap::BankLoad::None);
    std::vector<cap::BankCurvePoint> curve;
    cap::SampleCharge(design, options, 50, curve);
    // The exact size is fatal if wrong, because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(curve.size(), 50U);
    EXPECT_EQ(curve.front().internal, 0);
    EXPECT_NEAR(curve.front().terminal, 0.1, 1e-12); // 1 A through 0.1 Ω
    EXPECT_NEAR(curve.back().time, design.charge->total(), 1e-12);
    EXPECT_NEAR(curve.back().internal, 0.99 * 2.7, 1e-9);
    EXPECT_NEAR(curve.back().terminal, 2.7, 1e-12);
}

// Three samples evenly spaced in time fall at the start, the middle and the end. Under exponential
// decay half the time to halve the voltage divides it by √2, so the middle point, 1.909 V, would
// expose spacing by voltage, which gives 2.025 V.
TEST(BankCurves, StandbyEndsAtItsTarget) {
    // 10 F on 1 kΩ from 2.7 V to 1.35 V: halfway through R·C·ln 2 the voltage is 2.7/√2.
    cap::BankOptions options;
    options.balancing = {cap::BalancingKind::Resistor, 1000};
    options.standbyTo = 1.35;
    const cap::BankDesign design = cap::AnalyseBankDesign(cap::test::SingleCell(10, 2.7, 0.1, 0, 0),
                                                          options, cap::BankLoad::None);
    std::vector<cap::BankCurvePoint> curve;
    cap::SampleStandby(design, options, 3, curve);
    ASSERT_EQ(curve.size(), 3U);
    EXPECT_NEAR(curve[1].internal, 2.7 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(curve[2].internal, 1.35, 1e-12);
}

} // namespace
