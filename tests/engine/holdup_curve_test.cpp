/*
 * Checks the sampled hold-up curves against the discharges they are drawn from. Each test runs
 * AnalyseHoldup on a small cell and hands the result to SampleHoldupCurves, which fills three
 * curves: constant power when new, constant power at end of life, and constant current. The curves
 * hold terminal voltages, and their last points have to land on the analysis's end times.
 */
#include "engine/holdup_curve.h"

#include "case_name.h"
#include "holdup_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

// 10 F, 50 mΩ, 20 W from 2.7 V: the worked small cell, discharged at 2 A beside it.
cap::HoldupInputs SmallCell(double cutoff) {
    cap::HoldupInputs inputs = SingleCell(10, 2.7, 0.05, cutoff, 20);
    inputs.window.dischargeCurrent = 2;
    return inputs;
}

// ASSERT_FALSE leaves only this helper, so the calling test goes on to its other curves; it keeps
// front() and back() off an empty vector. The strict comparisons reject a repeated point as well
// as a rising one.
void ExpectFallingFromStartToEnd(const std::vector<cap::CurvePoint>& curve, double endTime,
                                 double endVoltage) {
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(curve.front().time, 0);
    EXPECT_EQ(curve.back().time, endTime);
    EXPECT_DOUBLE_EQ(curve.back().voltage, endVoltage);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_GT(curve[i].time, curve[i - 1].time) << i;
        EXPECT_LT(curve[i].voltage, curve[i - 1].voltage) << i;
    }
}

TEST(HoldupCurves, FollowTheDischargesToTheirEnds) {
    cap::HoldupInputs inputs = SmallCell(1.5);
    inputs.options.loadPower = 15; // the end-of-life bank gives at most 18.2 W
    const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    cap::HoldupCurves curves;
    cap::SampleHoldupCurves(result, 2, 250, curves);
    ASSERT_EQ(curves.beginOfLife.size(), 250u);
    ASSERT_EQ(curves.endOfLife.size(), 250u);
    ASSERT_EQ(curves.constantCurrent.size(), 250u);
    EXPECT_DOUBLE_EQ(curves.beginOfLife.front().voltage, (2.7 + std::sqrt(2.7 * 2.7 - 3)) / 2);
    ExpectFallingFromStartToEnd(curves.beginOfLife, result.beginOfLife.time, 1.5);
    ExpectFallingFromStartToEnd(curves.endOfLife, result.endOfLife.time, 1.5);
    // The constant current starts one ESR drop below the start and falls by I/C.
    EXPECT_DOUBLE_EQ(curves.constantCurrent.front().voltage, 2.7 - 2 * 0.05);
    // From 2.6 V to 1.5 V at 2 A, 10 F last 5.5 s.
    ExpectFallingFromStartToEnd(curves.constantCurrent, 10 * (2.6 - 1.5) / 2, 1.5);
    const cap::CurvePoint& middle = curves.constantCurrent[100];
    EXPECT_NEAR(middle.voltage, 2.6 - 2 * middle.time / 10, 1e-12);
}

TEST(HoldupCurves, EndAtTheMaximumPowerPointHalfItsVoltage) {
    // The 0.5 V cut-off is never reached: the load's maximum-power point comes first, at
    // √(4·0.05·20) = 2 V internal and 1 V at the terminals.
    const cap::HoldupResult result = cap::AnalyseHoldup(SmallCell(0.5));
    ASSERT_EQ(result.beginOfLife.end, cap::HoldupEnd::Power);
    cap::HoldupCurves curves;
    cap::SampleHoldupCurves(result, 2, cap::kDefaultCurvePoints, curves);
    ASSERT_EQ(curves.beginOfLife.size(), 200u);
    ExpectFallingFromStartToEnd(curves.beginOfLife, result.beginOfLife.time, 1.0);
}

TEST(HoldupCurves, NoPointsWhereADischargeHasNoSpan) {
    cap::HoldupInputs inputs = SmallCell(1.5);
    inputs.options.loadPower = 30; // 2.7²/(4·0.1 Ω) = 18.2 W at end of life
    cap::HoldupCurves curves;
    // Points left from before must be cleared when the discharge has no span.
    curves.endOfLife.assign(3, {});
    cap::SampleHoldupCurves(cap::AnalyseHoldup(inputs), 0, 200, curves);
    EXPECT_EQ(curves.beginOfLife.size(), 200u);
    EXPECT_TRUE(curves.endOfLife.empty());
    EXPECT_TRUE(curves.constantCurrent.empty()); // no current given

    // Without a unit there is no discharge to sample, so the 200 points of the previous call have
    // to go.
    inputs.window.unitFactor = 0;
    cap::SampleHoldupCurves(cap::AnalyseHoldup(inputs), 2, 200, curves);
    EXPECT_TRUE(curves.beginOfLife.empty());
}

} // namespace
