/*
 * Turns a finished hold-up result into chart points from closed formulas, with no stepwise
 * integration. The constant-power curves step through internal voltage, since the time is known as
 * a function of voltage, while the constant-current line steps through time. Both samplers clear
 * their vector before any early return, so a reused HoldupCurves keeps no points from an earlier
 * result.
 */
#include "engine/holdup_curve.h"

#include <algorithm>
#include <cmath>

namespace cap {
namespace {

// The fraction i/(n − 1) of the way, exact at both ends.
double Step(int i, int points) {
    // Needs points >= 2, which SampleHoldupCurves ensures; one point would divide by zero.
    return static_cast<double>(i) / static_cast<double>(points - 1);
}

void SampleConstantPower(const HoldupBank& bank, const Discharge& discharge, double inputPower,
                         double start, int points, std::vector<CurvePoint>& curve) {
    curve.clear();
    // A time that overflowed has no span to draw.
    if (discharge.end == HoldupEnd::None || !std::isfinite(discharge.time)) {
        return;
    }
    const ConstantPowerFrom from(bank.capacitance, bank.esr, inputPower, start);
    const double span = start - discharge.endVoltage;
    for (int i = 0; i < points; ++i) {
        // From 16 V to 8 V, five points fall at 16, 14, 12, 10 and 8 V. The last is assigned
        // directly, so rounding cannot move it off the discharge's end. The current grows as the
        // voltage falls, so the points lie closer in time towards the end.
        const double vc = i + 1 == points ? discharge.endVoltage : start - span * Step(i, points);
        const ConstantPowerFrom::Point point = from.at(vc);
        curve.push_back({point.time, point.terminal});
    }
}

// Vt(t) = V1 − I·R − I·t/C down to the cut-off.
void SampleConstantCurrent(const HoldupResult& result, double current, int points,
                           std::vector<CurvePoint>& curve) {
    curve.clear();
    const double first = result.startVoltage - current * result.bank.esr;
    // The current must be positive before it divides below, and the negated tests turn away NaN
    // too.
    if (!(current > 0) || !(first > result.cutoffVoltage)) {
        return;
    }
    // With 10 F, 0.5 ohm, 2 A, a 12 V start and a 5 V cut-off, the line begins at 11 V and lasts
    // 10 · 6 / 2 = 30 s.
    const double end = result.bank.capacitance * (first - result.cutoffVoltage) / current;
    if (!std::isfinite(end)) {
        return;
    }
    for (int i = 0; i < points; ++i) {
        const double fraction = Step(i, points);
        curve.push_back({end * fraction, i + 1 == points
                                             ? result.cutoffVoltage
                                             : first - (first - result.cutoffVoltage) * fraction});
    }
}

} // namespace

void SampleHoldupCurves(const HoldupResult& result, double dischargeCurrent, int points,
                        HoldupCurves& curves) {
    if (result.problem != HoldupProblem::None) {
        curves.beginOfLife.clear();
        curves.endOfLife.clear();
        curves.constantCurrent.clear();
        return;
    }
    points = std::max(points, 2);
    SampleConstantPower(result.bank, result.beginOfLife, result.inputPower, result.startVoltage,
                        points, curves.beginOfLife);
    // Same load and start as the new bank; only the aged bank and its own end voltage differ.
    SampleConstantPower(result.endOfLifeBank, result.endOfLife, result.inputPower,
                        result.startVoltage, points, curves.endOfLife);
    SampleConstantCurrent(result, dischargeCurrent, points, curves.constantCurrent);
}

} // namespace cap
