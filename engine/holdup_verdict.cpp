/*
 * Compares a discharge's time with the required one: meeting it exactly counts, and 12 s against
 * 10 s gives a margin of 20 %.
 */
#include "engine/holdup_verdict.h"

namespace cap {

TimeVerdict VerdictFor(const Discharge& discharge, double requiredTime) {
    if (discharge.end == HoldupEnd::None) {
        return {false, std::nullopt, discharge.failure};
    }
    TimeVerdict verdict{discharge.time >= requiredTime, std::nullopt, HoldupFailure::None};
    if (requiredTime > 0) {
        verdict.marginPercent = (discharge.time - requiredTime) / requiredTime * 100;
    }
    return verdict;
}

} // namespace cap
