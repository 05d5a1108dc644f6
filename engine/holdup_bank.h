#pragma once
// The hold-up analysis follows the main window: its values as numbers, and the bank of
// cells they form. The window and the command line both read their fields through here.

#include "engine/field_store.h"

namespace cap {

// The main window's values that the analysis reads, capacitances in the window's unit.
struct MainWindowValues {
    bool singleCell = false;
    double unitFactor = 0;      // 0 while no unit is chosen
    double cellCapacitance = 0; // txt_C
    double cellVoltage = 0;     // txtV_c, the cell's working voltage
    // The cell's rated voltage, which the main window does not show: a design's part gives
    // it. 0 takes txtV_c for it, as a cell typed into the main window alone is used.
    double ratedCellVoltage = 0;
    double cellEsr = 0;            // txtEsr
    double moduleCapacitance = 0;  // txtMc
    double moduleVoltage = 0;      // txtMv
    double cutoffVoltage = 0;      // txtFdv
    double dischargeCurrent = 0;   // txtFdi
    double rmsCurrent = 0;         // txtIx
    double baseLife = 0;           // txtLo
    double ratedTemperature = 0;   // txtTo
    double ambientTemperature = 0; // txtTx
};

// The field texts read as the pass reads them; the mode from the store.
MainWindowValues ReadMainWindowValues(const FieldStore& fields, double unitFactor);

// Why there is no hold-up analysis: the main window's values form no bank (the first five
// after None), or an option of the analysis is out of range (holdup_analysis.h).
enum class HoldupProblem {
    None,
    NoUnit,
    NoSeries,
    NoParallel,
    NoCapacitance,
    NegativeEsr,
    PowerNotPositive,
    EfficiencyOutOfRange,      // outside (0, 100]
    NegativeVoltage,           // the start or cut-off voltage, given or followed
    CapacitanceLossOutOfRange, // outside [0, 100)
    EsrFactorBelowOne,
    VoltageFactorBelowOne,
    NegativeThermalResistance,
    NegativeTime,
    CurrentLimitNotPositive,
};

// S cells in series, N such strings in parallel, in SI units.
struct HoldupBank {
    double series = 0;
    double parallel = 0;
    double capacitance = 0;      // F
    double esr = 0;              // ohm
    double ratedVoltage = 0;     // V, S times the cell's
    double cellCapacitance = 0;  // F
    double cellEsr = 0;          // ohm
    double cellRatedVoltage = 0; // V
    double startVoltage = 0;     // the window's: the cell voltage, or the module voltage
};

struct FormedBank {
    HoldupProblem problem = HoldupProblem::None; // only None or one of the bank's own
    HoldupBank bank;                             // all 0 unless problem is None
};

// A single cell in cell mode; in module mode the counts of the main window's pass, with
// the bank's capacitance and ESR computed from those counts, not from the shown module ESR.
FormedBank FormBank(const MainWindowValues& values);

} // namespace cap
