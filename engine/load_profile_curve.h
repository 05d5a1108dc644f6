#pragma once
// A load profile's curves: the terminal and internal voltage and the current against time,
// every step's ends included exactly and `points` more spread evenly over the run.

#include "engine/load_profile.h"

#include <vector>

namespace cap {

struct ProfilePoint {
    double time = 0;     // s
    double terminal = 0; // V
    double internal = 0; // V
    double current = 0;  // A, drawn from the bank; negative into it
};

struct ProfileCurves {
    std::vector<ProfilePoint> beginOfLife;
    std::vector<ProfilePoint> endOfLife;
};

// The curves of a profile whose analysis (`result`) has no problem.
ProfileCurves SampleProfileCurves(const HoldupInputs& inputs, const LoadProfile& profile,
                                  const ProfileResult& result, int points);

} // namespace cap
