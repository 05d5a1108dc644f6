#pragma once
// Whether a discharge holds the load for the required hold-up time, with the margin in
// percent of the required time: the hold-up window's verdict and the command line's.

#include "engine/holdup_analysis.h"

#include <optional>

namespace cap {

struct TimeVerdict {
    bool meets = false;
    // (time − required) / required · 100; none where the bank cannot carry the load at all,
    // or where the required time is 0.
    std::optional<double> marginPercent;
    HoldupFailure failure = HoldupFailure::None; // why it cannot carry the load
};

TimeVerdict VerdictFor(const Discharge& discharge, double requiredTime);

} // namespace cap
