#pragma once
// The bank that the analyses' benchmarks share: the large cell in a module of 6 × 2 at 16 V.

#include "engine/holdup_analysis.h"

namespace cap::bench {

inline cap::MainWindowValues LargeCellModule() {
    cap::MainWindowValues window;
    window.unitFactor = 1;
    window.cellCapacitance = 3000;
    window.cellVoltage = 2.7;
    window.cellEsr = 0.29e-3;
    window.moduleCapacitance = 1000;
    window.moduleVoltage = 16;
    window.cutoffVoltage = 8;
    window.baseLife = 3000;
    window.ratedTemperature = 85;
    return window;
}

// That bank behind a 92 % converter carrying 1 kW.
inline cap::HoldupInputs LargeCellHoldup() {
    cap::HoldupInputs inputs;
    inputs.window = LargeCellModule();
    inputs.options.loadPower = 1000;
    inputs.options.efficiencyPercent = 92;
    return inputs;
}

} // namespace cap::bench
