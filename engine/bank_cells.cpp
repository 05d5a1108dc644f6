/*
 * Finds how series cells share the bus voltage, while charging and once settled, and how long the
 * charge lasts on standby. Nothing here checks its ranges, so callers do that first. Bus and
 * standby voltages are the whole string's; leakage, resistance and capacitance are one cell's.
 */
#include "engine/bank_design.h"

#include <cmath>
#include <limits>

namespace cap {
namespace {

double Spread(const std::optional<CellLeakage>& leakage) {
    return leakage ? leakage->max - leakage->min : 0;
}

} // namespace

// Worst case: one cell at the low tolerance limit, the others at the high one. For 10.8 V over 4
// cells at -0/+20 %, that cell gets 10.8 / (1 + 3 / 1.2) = 3.09 V, not 2.7 V.
double ChargeCellVoltage(double busVoltage, double series, const CapacitanceTolerance& tolerance) {
    const double smallest = 1 - tolerance.minusPercent / 100;
    const double largest = 1 + tolerance.plusPercent / 100;
    // The same charge flows through every cell: the smallest takes the largest share.
    return busVoltage / (1 + (series - 1) * smallest / largest);
}

std::optional<double> SteadyCellVoltage(double busVoltage, double series,
                                        const std::optional<CellLeakage>& leakage,
                                        const Balancing& balancing) {
    const double even = busVoltage / series;
    const double spread = Spread(leakage);
    switch (balancing.kind) {
    case BalancingKind::Resistor:
        // One cell leaks the minimum, the others the maximum; the equal string current then sets
        // them resistance * spread apart.
        return even + balancing.resistance * (series - 1) / series * spread;
    case BalancingKind::Active:
        return even + balancing.accuracy;
    case BalancingKind::None:
        break;
    }
    // Unbalanced cells drift apart until the one that leaks least holds nearly all.
    if (series > 1 && spread > 0) {
        return std::nullopt;
    }
    return even;
}

std::optional<double> BalancingResistorMax(double busVoltage, double series,
                                           double cellRatedVoltage,
                                           const std::optional<CellLeakage>& leakage) {
    const double spread = Spread(leakage);
    const double headroom = series * cellRatedVoltage - busVoltage;
    if (series <= 1 || !(spread > 0) || !(headroom > 0)) {
        return std::nullopt;
    }
    // SteadyCellVoltage's resistor case solved for the rated voltage: 1.2 V of headroom, 4 cells
    // and 20 µA of spread give 1.2 / (3 * 20e-6) = 20 kΩ.
    return headroom / ((series - 1) * spread);
}

double StandbyTime(double cellCapacitance, double series, double resistance, double leakage,
                   double v1, double v2) {
    if (resistance > 0) {
        // Per cell C·dv/dt = −v/r − I: v + r·I decays with r·C.
        const double offset = series * resistance * leakage;
        return cellCapacitance * resistance * std::log((v1 + offset) / (v2 + offset));
    }
    if (leakage > 0) {
        return cellCapacitance * (v1 - v2) / (series * leakage);
    }
    return std::numeric_limits<double>::infinity();
}

} // namespace cap
