/*
 * Turns the main window's fields into numbers, and those into a bank of cells in series and
 * parallel. FormBank converts the cell to farads, picks the counts for the mode, derives the
 * bank's values from cell and counts, and hands the bank out only if CheckBank finds no problem.
 */
#include "engine/holdup_bank.h"

#include "engine/formulas.h"
#include "engine/main_calculation.h"

namespace cap {
namespace {

// The counts are tested before the capacitance, which is a quotient by the series count: a count
// of 0 is then reported as itself, not as a missing capacitance.
HoldupProblem CheckBank(const HoldupBank& bank) {
    if (!(bank.series > 0)) {
        return HoldupProblem::NoSeries;
    }
    if (!(bank.parallel > 0)) {
        return HoldupProblem::NoParallel;
    }
    if (!(bank.capacitance > 0)) {
        return HoldupProblem::NoCapacitance;
    }
    if (bank.esr < 0) {
        return HoldupProblem::NegativeEsr;
    }
    return HoldupProblem::None;
}

} // namespace

// The fields are read by the main calculation's own reader.
MainWindowValues ReadMainWindowValues(const FieldStore& fields, double unitFactor) {
    const MainInputs in = ReadMainInputs(fields, nullptr);
    // ratedCellVoltage is not set here and stays 0, so FormBank uses cellVoltage unless the caller
    // fills it in.
    MainWindowValues values;
    values.singleCell = in.singleCell;
    values.unitFactor = unitFactor;
    values.cellCapacitance = in.cellCapacitance;
    values.cellVoltage = in.cellVoltage;
    values.cellEsr = in.cellEsr;
    values.moduleCapacitance = in.moduleCapacitance;
    values.moduleVoltage = in.moduleVoltage;
    values.cutoffVoltage = in.minimumVoltage;
    values.dischargeCurrent = in.dischargeCurrent;
    values.rmsCurrent = in.actualRipple;
    values.baseLife = in.baseLife;
    values.ratedTemperature = in.ratedTemperature;
    values.ambientTemperature = in.ambientTemperature;
    return values;
}

// The counts are whole numbers, which the pass's texts hold unchanged below 10^15, so
// computing them here gives what the window shows in txtSerQ and txtParQ.
FormedBank FormBank(const MainWindowValues& values) {
    if (!(values.unitFactor > 0)) {
        return {HoldupProblem::NoUnit, {}};
    }
    HoldupBank bank;
    // The factor is the number of window units in one farad: at 1000, a value of 500 becomes 0.5
    // F.
    bank.cellCapacitance = values.cellCapacitance / values.unitFactor;
    bank.cellEsr = values.cellEsr;
    bank.cellRatedVoltage =
        values.ratedCellVoltage > 0 ? values.ratedCellVoltage : values.cellVoltage;
    if (values.singleCell) {
        bank.series = 1;
        bank.parallel = 1;
        bank.startVoltage = values.cellVoltage;
    } else {
        // The series count must come first, since ParallelCount takes it as an input.
        bank.series = SeriesCount(values.moduleVoltage, values.cellVoltage);
        bank.parallel =
            ParallelCount(values.moduleCapacitance, values.cellCapacitance, bank.series);
        bank.startVoltage = values.moduleVoltage;
    }
    // Four in series and two in parallel of 100 F, 0.01 ohm cells give 100·2/4 = 50 F and 0.01·4/2
    // = 0.02 ohm.
    bank.capacitance = bank.cellCapacitance * bank.parallel / bank.series;
    bank.esr = bank.cellEsr * bank.series / bank.parallel;
    bank.ratedVoltage = bank.series * bank.cellRatedVoltage;
    const HoldupProblem problem = CheckBank(bank);
    if (problem != HoldupProblem::None) {
        return {problem, {}};
    }
    return {HoldupProblem::None, bank};
}

} // namespace cap
