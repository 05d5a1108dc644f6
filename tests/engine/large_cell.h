#pragma once
// The large worked cell of the hold-up tests, as the main window gives it.

#include "engine/holdup_bank.h"

namespace cap::test {

// One 3000 F cell rated 2.7 V, 0.29 mΩ, in farads, cut off at 1.35 V.
inline MainWindowValues LargeCellWindow() {
    MainWindowValues window;
    window.singleCell = true;
    window.unitFactor = 1;
    window.cellCapacitance = 3000;
    window.cellVoltage = 2.7;
    window.cellEsr = 0.29e-3;
    window.cutoffVoltage = 1.35;
    return window;
}

} // namespace cap::test
