/*
 * Turns a finished bank design into points for its charge and standby curves. Both samplers clear
 * the caller's vector first and leave it empty if the design failed, lacks that phase or would
 * take for ever. Otherwise they spread the points evenly from zero to the duration already stored
 * in the design, so the options passed must be those the design was made with.
 */
#include "engine/bank_curves.h"

#include "engine/load_profile.h"

#include <algorithm>
#include <cmath>

namespace cap {
namespace {

// The time of point i of `points` spread over `span`.
double TimeAt(int i, int points, double span) {
    // Needs at least 2 points, or it divides by zero; both samplers raise the count first.
    return span * static_cast<double>(i) / static_cast<double>(points - 1);
}

// The bank's voltage t after v1 on standby: per cell v + r·I decays with r·C, or v falls
// by I·t/C without resistors.
double StandbyVoltage(const BankDesign& design, const BankOptions& options, double v1, double t) {
    const double series = design.bank.series;
    const double c = design.bank.cellCapacitance;
    const Balancing& balancing = options.balancing;
    // The same leakage sum as in AddStandby. The two must stay alike, or the curve would not end
    // at the standby target.
    const double leakage =
        (options.leakage ? options.leakage->max : 0) +
        (balancing.kind == BalancingKind::Active ? balancing.quiescentCurrent : 0);
    if (balancing.kind == BalancingKind::Resistor) {
        const double r = balancing.resistance;
        const double offset = r * leakage;
        // Solved for one cell, starting at v1 / series, then scaled back to the bank.
        return series * ((v1 / series + offset) * std::exp(-t / (r * c)) - offset);
    }
    return v1 - series * leakage * t / c;
}

} // namespace

void SampleCharge(const BankDesign& design, const BankOptions& options, int points,
                  std::vector<BankCurvePoint>& curve) {
    curve.clear();
    if (design.problem != BankProblem::None || !design.charge || !options.charger) {
        return;
    }
    const Charger& charger = *options.charger;
    const StepBank bank{design.bank.capacitance, design.bank.esr};
    StepLimits limits;
    limits.floatVoltage = design.startVoltage;
    limits.chargeEfficiency = charger.efficiencyPercent / 100;
    const double span = design.charge->total();
    if (!std::isfinite(span)) {
        return;
    }
    points = std::max(points, 2);
    curve.reserve(static_cast<std::size_t>(points));
    // At time zero the internal voltage is 0, but the terminal voltage is not simply that: it is
    // taken from the start of a step, where later points use the end.
    curve.push_back(
        {0, 0,
         ChargeStep(bank, charger.current, charger.powerLimit, 0, span, limits).startTerminal});
    for (int i = 1; i < points; ++i) {
        const double t = TimeAt(i, points, span);
        // Each step starts again from 0 V and runs to t, so rounding does not build up from point
        // to point.
        const StepOutcome out = ChargeStep(bank, charger.current, charger.powerLimit, 0, t, limits);
        curve.push_back({t, out.endVoltage, out.endTerminal});
    }
}

void SampleStandby(const BankDesign& design, const BankOptions& options, int points,
                   std::vector<BankCurvePoint>& curve) {
    curve.clear();
    if (design.problem != BankProblem::None || !design.standbyTime ||
        !std::isfinite(*design.standbyTime)) {
        return;
    }
    // The same default start as AddStandby, which worked out the standby time from it.
    const double v1 = options.standbyFrom.value_or(design.startVoltage);
    points = std::max(points, 2);
    curve.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        const double t = TimeAt(i, points, *design.standbyTime);
        const double v = StandbyVoltage(design, options, v1, t);
        curve.push_back({t, v, v});
    }
}

} // namespace cap
