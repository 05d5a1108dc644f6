#pragma once
// The bank design's curves: the charge from empty (internal and terminal voltage against
// time, the charger's law of the load profile's charge step) and the standby's self-discharge
// (the bank's voltage against time), sampled from their exact solutions.

#include "engine/bank_design.h"

#include <vector>

namespace cap {

struct BankCurvePoint {
    double time = 0;     // s
    double internal = 0; // V
    double terminal = 0; // V; on standby the same as internal
};

inline constexpr int kDefaultBankCurvePoints = 200;

// `points` evenly in time (at least 2) over the design's whole charge; none without one.
void SampleCharge(const BankDesign& design, const BankOptions& options, int points,
                  std::vector<BankCurvePoint>& curve);

// Over the design's standby; none without one, or where it never ends.
void SampleStandby(const BankDesign& design, const BankOptions& options, int points,
                   std::vector<BankCurvePoint>& curve);

} // namespace cap
