#pragma once
// The chart's curves of terminal voltage against time, sampled from the exact solutions.

#include "engine/holdup_analysis.h"

#include <vector>

namespace cap {

struct CurvePoint {
    double time = 0;    // s
    double voltage = 0; // V, terminal
};

struct HoldupCurves {
    std::vector<CurvePoint> beginOfLife;     // constant power
    std::vector<CurvePoint> endOfLife;       // constant power
    std::vector<CurvePoint> constantCurrent; // at the main window's discharge current
};

inline constexpr int kDefaultCurvePoints = 200;

// Each curve gets `points` points (at least 2), or none where its discharge has no span:
// a bank that cannot carry the load, a time that overflowed, or a current whose first terminal
// voltage is not above the cut-off. The constant-power curves are taken at internal voltages evenly
// spaced from the start down to the end, each with its time and terminal voltage; the
// constant-current line runs from V1 − I·R down to the cut-off. The vectors keep their capacity
// between calls.
void SampleHoldupCurves(const HoldupResult& result, double dischargeCurrent, int points,
                        HoldupCurves& curves);

} // namespace cap
