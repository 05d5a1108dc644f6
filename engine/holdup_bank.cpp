#include "engine/holdup_bank.h"

#include "engine/formulas.h"
#include "engine/number_text.h"

namespace cap {
namespace {

double Read(const FieldStore& fields, FieldId field) {
    return ParseNumber(fields.text(field));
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
    values.cellCapacitance = Read(fields, FieldId::CellCapacitance);
    values.cellVoltage = Read(fields, FieldId::CellVoltage);
    values.cellEsr = Read(fields, FieldId::CellEsr);
    values.moduleCapacitance = Read(fields, FieldId::ModuleCapacitance);
    values.moduleVoltage = Read(fields, FieldId::ModuleVoltage);
    values.cutoffVoltage = Read(fields, FieldId::MinimumVoltage);
    values.dischargeCurrent = Read(fields, FieldId::DischargeCurrent);
    values.rmsCurrent = Read(fields, FieldId::ActualRipple);
    values.baseLife = Read(fields, FieldId::BaseLife);
    values.ratedTemperature = Read(fields, FieldId::RatedTemperature);
    values.ambientTemperature = Read(fields, FieldId::AmbientTemperature);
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
