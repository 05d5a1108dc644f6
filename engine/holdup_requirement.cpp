#include "engine/holdup_analysis.h"

#include <algorithm>

namespace cap {
namespace {

bool HoldsUp(const HoldupBank& bank, std::int64_t strings, double inputPower, double start,
             double cutoff, double requiredTime) {
    const double scale = static_cast<double>(strings) / bank.parallel;
    const Discharge discharge = ConstantPowerDischarge(bank.capacitance * scale, bank.esr / scale,
                                                       inputPower, start, cutoff);
    return discharge.end != HoldupEnd::None && discharge.time >= requiredTime;
}

} // namespace

// More strings give more capacitance and less ESR, so the hold-up grows with n: doubling
// finds a count that suffices, and halving the interval below it the smallest one.
std::int64_t StringsNeeded(const HoldupBank& bank, double inputPower, double start, double cutoff,
                           double requiredTime) {
    const auto holds = [&](std::int64_t strings) {
        return HoldsUp(bank, strings, inputPower, start, cutoff, requiredTime);
    };
    std::int64_t failing = 0; // the largest count known not to suffice
    std::int64_t enough = 1;
    while (!holds(enough)) {
        if (enough == kMaxStrings) {
            return 0;
        }
        failing = enough;
        enough = std::min(2 * enough, kMaxStrings);
    }
    while (enough - failing > 1) {
        const std::int64_t middle = failing + (enough - failing) / 2;
        if (holds(middle)) {
            enough = middle;
        } else {
            failing = middle;
        }
    }
    return enough;
}

} // namespace cap
