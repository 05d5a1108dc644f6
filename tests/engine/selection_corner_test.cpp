// The selection's string limits and its cold corner: the series count that keeps the worst
// cell within its rating and the surge limit, and the parallel count that holds up at the
// cold end of life.

#include "engine/selection.h"

#include "case_name.h"
#include "selection_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

struct CellLimitCase {
    const char* name;
    std::function<void(cap::BankOptions&)> options;
    std::int64_t series;     // 0: not listed
    double cellWorstVoltage; // V, by hand
};

class CellLimitTest : public testing::TestWithParam<CellLimitCase> {};

// 2.7 V cells on 16 V, six by the rating alone; a light load, so that one string holds.
TEST_P(CellLimitTest, TakesTheSmallestSeriesCountWithinTheLimits) {
    const CellLimitCase& c = GetParam();
    cap::SelectionRequirement requirement = BusRequirement();
    requirement.power = 1;
    requirement.requiredTime = 1e-3;
    c.options(requirement.bank);
    const cap::SelectionResult result = SelectOne(LargeCellPart(), requirement);
    if (c.series == 0) {
        EXPECT_TRUE(result.rows.empty());
        EXPECT_EQ(result.listed, 0U);
        return;
    }
    ASSERT_EQ(result.rows.size(), 1U);
    EXPECT_EQ(result.rows[0].series, c.series);
    EXPECT_EQ(result.rows[0].parallel, 1);
    EXPECT_NEAR(result.rows[0].cellWorstVoltage, c.cellWorstVoltage, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, CellLimitTest,
    testing::Values(
        CellLimitCase{"alike_cells", [](cap::BankOptions&) {}, 6, 16.0 / 6},
        // 6 cells: 16/(1 + 5/1.2) = 3.0968 V on the smallest; 7: 16/(1 + 6/1.2) = 2.6667 V.
        CellLimitCase{"tolerance_needs_a_seventh_cell",
                      [](cap::BankOptions& o) {
                          o.tolerance = {0, 20};
                      },
                      7, 16 / (1 + 6 / 1.2)},
        // A surge limit below the rating: 7 cells put 2.667 V on the smallest, 8 cells
        // 16/(1 + 7/1.2) = 2.3415 V.
        CellLimitCase{"surge_limits_the_charge",
                      [](cap::BankOptions& o) {
                          o.tolerance = {0, 20};
                          o.surgeVoltage = 2.5;
                      },
                      8, 16 / (1 + 7 / 1.2)},
        // 10 Ω and 0..10 mA: 6 cells 16/6 + 10·5/6·0.01 = 2.75 V; 7 cells 16/7 + 10·6/7·0.01.
        CellLimitCase{"resistors_need_a_seventh_cell",
                      [](cap::BankOptions& o) {
                          o.leakage = cap::CellLeakage{0.01, 0};
                          o.balancing = {cap::BalancingKind::Resistor, 10};
                      },
                      7, 16.0 / 7 + 10.0 * 6 / 7 * 0.01},
        // 300 Ω across 10 mA of spread hold 3 V on a cell whatever the count.
        CellLimitCase{"resistors_too_large_for_any_count",
                      [](cap::BankOptions& o) {
                          o.leakage = cap::CellLeakage{0.01, 0};
                          o.balancing = {cap::BalancingKind::Resistor, 300};
                      },
                      0, 0},
        // ±50 mV: 6 cells 2.7167 V, 7 cells 16/7 + 0.05.
        CellLimitCase{"active_balancer_needs_a_seventh_cell",
                      [](cap::BankOptions& o) {
                          o.leakage = cap::CellLeakage{0.01, 0};
                          o.balancing = {cap::BalancingKind::Active, 0, 0.05};
                      },
                      7, 16.0 / 7 + 0.05},
        CellLimitCase{"leakage_spread_without_balancing",
                      [](cap::BankOptions& o) {
                          o.leakage = cap::CellLeakage{0.01, 0.005};
                      },
                      0, 0},
        // The same leakage in every cell needs no balancing.
        CellLimitCase{"leakage_without_spread",
                      [](cap::BankOptions& o) {
                          o.leakage = cap::CellLeakage{0.01, 0.01};
                      },
                      6, 16.0 / 6}),
    CaseName<CellLimitCase>);

// One cell on a bus below its rating has nothing to balance.
TEST(CellLimits, ListAOneCellStringWithALeakageSpread) {
    cap::SelectionRequirement requirement = BusRequirement();
    requirement.busVoltage = 2.5;
    requirement.cutoffVoltage = 1;
    requirement.power = 1;
    requirement.requiredTime = 1e-3;
    requirement.bank.leakage = cap::CellLeakage{0.01, 0};
    const cap::SelectionResult result = SelectOne(LargeCellPart(), requirement);
    ASSERT_EQ(result.rows.size(), 1U);
    EXPECT_EQ(result.rows[0].series, 1);
    EXPECT_DOUBLE_EQ(result.rows[0].cellWorstVoltage, 2.5);
}

// The cold end-of-life bank of n strings of the row's series count.
cap::Discharge ColdEndOfLife(const cap::SelectionRow& row, const cap::SelectionRequirement& r,
                             std::int64_t strings) {
    const auto n = static_cast<double>(strings);
    const auto s = static_cast<double>(row.series);
    const double capacitance = row.cellCapacitance * (1 - r.capacitanceLossPercent / 100) *
                               r.bank.cold.capacitance * n / s;
    const double esr = row.cellEsr * r.esrFactor * r.bank.cold.esr * s / n;
    return cap::ConstantPowerDischarge(capacitance, esr, r.power / (r.efficiencyPercent / 100),
                                       r.busVoltage, r.cutoffVoltage, r.currentLimit);
}

// 5000 W for 60 s on 3000 F cells; at −40 °C their ESR is 2.5 times and their capacitance
// 0.9 times the 25 °C value.
TEST(ColdCorner, LowersTheHoldupAndRaisesTheParallelCount) {
    cap::SelectionRequirement requirement = BusRequirement();
    requirement.power = 5000;
    requirement.requiredTime = 60;
    const cap::SelectionResult warm = SelectOne(LargeCellPart(), requirement);
    requirement.bank.cold = {2.5, 0.9};
    const cap::SelectionResult cold = SelectOne(LargeCellPart(), requirement);
    ASSERT_EQ(warm.rows.size(), 1U);
    ASSERT_EQ(cold.rows.size(), 1U);
    const cap::SelectionRow& w = warm.rows[0];
    const cap::SelectionRow& c = cold.rows[0];
    // Without cold factors the corner is the end of life itself.
    EXPECT_EQ(w.holdupColdEndOfLife, w.holdupEndOfLife);
    EXPECT_GT(c.parallel, w.parallel);
    EXPECT_LT(*c.holdupColdEndOfLife, c.holdupEndOfLife);
    EXPECT_GE(*c.holdupColdEndOfLife, 60);
    EXPECT_EQ(*c.holdupColdEndOfLife, ColdEndOfLife(c, requirement, c.parallel).time);
    EXPECT_LT(ColdEndOfLife(c, requirement, c.parallel - 1).time, 60);
}

} // namespace
