#include "engine/bank_design.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cap {
namespace {

// ∫ (√(v² + a²) + v) dv between va and vb, written with one logarithm of a quotient so that
// nothing cancels where the two are close; a² = 4·R·P.
double ConstantPowerIntegral(double aSquared, double va, double vb) {
    const double sa = std::sqrt(va * va + aSquared);
    const double sb = std::sqrt(vb * vb + aSquared);
    double integral = 0.5 * (vb * sb - va * sa) + 0.5 * (vb - va) * (vb + va);
    if (aSquared > 0) {
        integral += 0.5 * aSquared * std::log((vb + sb) / (va + sa));
    }
    return integral;
}

// The internal voltage at which a phase ends: its own end, or the stop where that comes first.
struct PhaseEnd {
    double voltage = 0;
    bool stopped = false;
};

PhaseEnd EndOfPhase(double ownEnd, std::optional<double> upTo) {
    if (upTo && *upTo <= ownEnd) {
        return {*upTo, true};
    }
    return {ownEnd, false};
}

} // namespace

ChargeTimes ChargeFromEmpty(double capacitance, double esr, double floatVoltage,
                            const Charger& charger, std::optional<double> upTo) {
    const double current = charger.current;
    const double efficiency = charger.efficiencyPercent / 100;
    const double power = charger.powerLimit ? efficiency * *charger.powerLimit
                                            : std::numeric_limits<double>::infinity();
    ChargeTimes times;
    double terminalEnergy = 0;
    double v = 0;

    // Constant current until the terminal reaches the float voltage or (v + I·R)·I = P.
    const double currentEnd =
        std::max(0.0, std::min(floatVoltage - current * esr, power / current - current * esr));
    const PhaseEnd cc = EndOfPhase(currentEnd, upTo);
    times.constantCurrent = capacitance * (cc.voltage - v) / current;
    terminalEnergy += capacitance * (0.5 * (cc.voltage - v) * (cc.voltage + v) +
                                     current * esr * (cc.voltage - v));
    v = cc.voltage;

    // Constant power P = (v + i·R)·i, i = (√(v² + 4·R·P) − v)/(2·R), dt = C·dv/i, until the
    // terminal reaches the float voltage at i = P/V_float.
    const bool powerBinds = std::isfinite(power) && power / current < floatVoltage;
    if (!cc.stopped && powerBinds) {
        const double powerEnd = floatVoltage - esr * power / floatVoltage;
        const PhaseEnd cp = EndOfPhase(std::max(v, powerEnd), upTo);
        times.constantPower =
            capacitance / (2 * power) * ConstantPowerIntegral(4 * esr * power, v, cp.voltage);
        terminalEnergy += power * times.constantPower;
        v = cp.voltage;
        if (cp.stopped) {
            times.energy = terminalEnergy / efficiency;
            return times;
        }
    }

    // Constant voltage: V_float − v decays with R·C, until within the given share of it.
    const double target = upTo.value_or((1 - charger.withinPercent / 100) * floatVoltage);
    if (!cc.stopped && target > v) {
        const double gap = floatVoltage - target;
        times.constantVoltage = gap > 0 ? esr * capacitance * std::log((floatVoltage - v) / gap)
                                        : std::numeric_limits<double>::infinity();
        terminalEnergy += floatVoltage * capacitance * (target - v);
    }
    times.energy = terminalEnergy / efficiency;
    return times;
}

} // namespace cap
