#include "engine/holdup_life.h"

#include <algorithm>

namespace cap {
namespace {

constexpr double kCrossingTolerance = 1e-9;
// Halving [0, 1] this often leaves 2^-64 of the life: a crossing closer to the start than
// that is given as the start itself.
constexpr int kMostHalvings = 64;

Discharge DischargeAfter(const HoldupResult& holdup, const HoldupOptions& options, double used) {
    const HoldupBank aged = AgedBank(holdup.bank, options, used);
    return ConstantPowerDischarge(aged.capacitance, aged.esr, holdup.inputPower,
                                  holdup.startVoltage, holdup.cutoffVoltage, options.currentLimit);
}

bool Meets(const Discharge& discharge, double requiredTime) {
    return discharge.end != HoldupEnd::None && discharge.time >= requiredTime;
}

} // namespace

double HoldupTimeAfter(const LifeResult& result, const HoldupOptions& options, double used) {
    return DischargeAfter(*result.holdup, options, used).time;
}

// The capacitance falls and the ESR rises with the used fraction, so the hold-up falls: the
// requirement holds on one interval from the start, whose end bisection finds.
LifeRequirement FindRequirement(const LifeResult& result, const HoldupOptions& options,
                                double requiredTime) {
    const HoldupResult& holdup = *result.holdup;
    LifeRequirement requirement;
    requirement.metAtStart = Meets(holdup.beginOfLife, requiredTime);
    if (!requirement.metAtStart) {
        return requirement;
    }
    if (Meets(holdup.endOfLife, requiredTime)) {
        requirement.metThroughLife = true;
        requirement.metUntilWear = 1;
        requirement.metUntil = result.life;
        return requirement;
    }
    double met = 0;
    double failed = 1;
    for (int i = 0; i < kMostHalvings && failed - met > kCrossingTolerance * met; ++i) {
        const double middle = met + (failed - met) / 2;
        if (Meets(DischargeAfter(holdup, options, middle), requiredTime)) {
            met = middle;
        } else {
            failed = middle;
        }
    }
    requirement.metUntilWear = met;
    requirement.metUntil = WearHours(result.cell, result.conditions, 0, met);
    return requirement;
}

// Each point's hours add the stretch of wear since the point before, so that the heated
// rule integrates every stretch once.
void SampleLifeCurve(const LifeResult& result, const HoldupOptions& options, int points,
                     std::vector<LifePoint>& curve) {
    curve.clear();
    if (!result.ok() || !result.holdup || result.lifeBeyondRange()) {
        return;
    }
    points = std::max(points, 2);
    double hours = 0;
    double before = 0;
    for (int i = 0; i < points; ++i) {
        const double used = static_cast<double>(i) / static_cast<double>(points - 1);
        hours += WearHours(result.cell, result.conditions, before, used);
        before = used;
        const double years = i == points - 1 ? result.years() : hours / kHoursPerYear;
        curve.push_back({years, HoldupTimeAfter(result, options, used)});
    }
}

} // namespace cap
