#include "engine/holdup_analysis.h"

#include "engine/finite_result.h"
#include "engine/smallest_count.h"

namespace cap {
namespace {

// The end-of-life bank scaled by `scale`: more of the same cells in parallel.
Discharge ScaledDischarge(const HoldupBank& bank, double scale, const HoldupDemand& demand) {
    return ConstantPowerDischarge(bank.capacitance * scale, bank.esr / scale, demand.inputPower,
                                  demand.start, demand.cutoff, demand.currentLimit);
}

bool ScaledHoldsUp(const HoldupBank& bank, double scale, const HoldupDemand& demand) {
    const Discharge discharge = ScaledDischarge(bank, scale, demand);
    return discharge.end != HoldupEnd::None && discharge.time >= demand.requiredTime;
}

} // namespace

std::int64_t StringsNeeded(const HoldupBank& bank, const HoldupDemand& demand) {
    const auto timeOf = [&](std::int64_t strings) {
        const Discharge discharge =
            ScaledDischarge(bank, static_cast<double>(strings) / bank.parallel, demand);
        return discharge.end == HoldupEnd::None ? -1.0 : discharge.time;
    };
    return SmallestHoldingCount(kMaxStrings, 1, demand.requiredTime, timeOf);
}

// The hold-up grows with the scale, so halving finds it: first down from the largest scale
// to a scale that fails, then the interval between until it is within the tolerance.
double CapacitanceScaleNeeded(const HoldupBank& bank, const HoldupDemand& demand) {
    double enough = kMaxCapacitanceScale;
    if (!ScaledHoldsUp(bank, enough, demand)) {
        return 0;
    }
    double failing = 0;
    while (enough - failing > kCapacitanceTolerance * enough) {
        const double middle = failing == 0 ? enough / 2 : failing + (enough - failing) / 2;
        if (!(middle > failing && middle < enough)) {
            break; // no double lies between
        }
        if (ScaledHoldsUp(bank, middle, demand)) {
            enough = middle;
        } else {
            failing = middle;
        }
    }
    return enough;
}

} // namespace cap
