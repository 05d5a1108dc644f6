#include "engine/holdup_bank.h"

#include "engine/formulas.h"
#include "engine/number_text.h"

namespace cap {
namespace {

double Read(const FieldStore& fields, std::string_view name) {
    return ParseNumber(fields.text(name));
}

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

MainWindowValues ReadMainWindowValues(const FieldStore& fields, double unitFactor) {
    MainWindowValues values;
    values.singleCell = fields.singleCellSelected();
    values.unitFactor = unitFactor;
    values.cellCapacitance = Read(fields, "txt_C");
    values.cellVoltage = Read(fields, "txtV_c");
    values.cellEsr = Read(fields, "txtEsr");
    values.moduleCapacitance = Read(fields, "txtMc");
    values.moduleVoltage = Read(fields, "txtMv");
    values.cutoffVoltage = Read(fields, "txtFdv");
    values.dischargeCurrent = Read(fields, "txtFdi");
    values.rmsCurrent = Read(fields, "txtIx");
    values.baseLife = Read(fields, "txtLo");
    values.ratedTemperature = Read(fields, "txtTo");
    values.ambientTemperature = Read(fields, "txtTx");
    return values;
}

// The counts are whole numbers, which the pass's texts hold unchanged below 10^15, so
// computing them here gives what the window shows in txtSerQ and txtParQ.
FormedBank FormBank(const MainWindowValues& values) {
    if (!(values.unitFactor > 0)) {
        return {HoldupProblem::NoUnit, {}};
    }
    HoldupBank bank;
    bank.cellCapacitance = values.cellCapacitance / values.unitFactor;
    bank.cellEsr = values.cellEsr;
    bank.cellRatedVoltage = values.cellVoltage;
    if (values.singleCell) {
        bank.series = 1;
        bank.parallel = 1;
        bank.startVoltage = values.cellVoltage;
    } else {
        bank.series = SeriesCount(values.moduleVoltage, values.cellVoltage);
        bank.parallel =
            ParallelCount(values.moduleCapacitance, values.cellCapacitance, bank.series);
        bank.startVoltage = values.moduleVoltage;
    }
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
