#pragma once
// The analysis's inputs for one cell of the main window in cell mode, in farads.

#include "engine/holdup_analysis.h"

namespace cap::test {

inline cap::HoldupInputs SingleCell(double capacitance, double voltage, double esr, double cutoff,
                                    double loadPower) {
    cap::HoldupInputs inputs;
    inputs.window.singleCell = true;
    inputs.window.unitFactor = 1;
    inputs.window.cellCapacitance = capacitance;
    inputs.window.cellVoltage = voltage;
    inputs.window.cellEsr = esr;
    inputs.window.cutoffVoltage = cutoff;
    inputs.options.loadPower = loadPower;
    return inputs;
}

} // namespace cap::test
