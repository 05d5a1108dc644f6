#include "engine/recalculation.h"

#include "engine/formulas.h"
#include "engine/number_text.h"

namespace cap {

void Calculator::ChooseUnit(int index) {
    const auto& units = CapUnits();
    if (index < 0 || index >= static_cast<int>(units.size())) {
        return;
    }
    const CapUnit& unit = units[static_cast<std::size_t>(index)];
    m_inputs.UnitName = unit.UnitName;
    m_inputs.UnitFactor = unit.UnitFactor;
}

// All six numbers are read before the time formulas read them. A step whose formula meets
// a limit (no finite result) writes 0 like any failed guard, and the later steps still run.
void Calculator::Recalculate() {
    // While neither mode option is selected (during start-up) the pass runs in module mode.
    bool moduleFormed = true;
    if (m_fields.singleCellSelected()) {
        m_inputs.Cap = read(Field::CellCapacitance);
        m_inputs.Volt = read(Field::CellVoltage);
        m_inputs.Esr = read(Field::CellEsr);
    } else {
        m_inputs.Cap = read(Field::ModuleCapacitance);
        m_inputs.Volt = read(Field::ModuleVoltage);
        ModuleStep();
        m_inputs.Esr = read(Field::ModuleEsr);
        moduleFormed = read(Field::SeriesCount) > 0 && read(Field::ParallelCount) > 0;
    }
    m_inputs.ChargeI = read(Field::ChargeCurrent);
    m_inputs.MinV = read(Field::MinimumVoltage);
    m_inputs.DischargeI = read(Field::DischargeCurrent);
    TimeStep(moduleFormed);
    LifeStep();
}

// Each step reads the counts back from the texts just written; whole numbers below 10^15
// come back unchanged, while the module ESR goes on as shown, rounded to five decimals.
void Calculator::ModuleStep() {
    const double series = SeriesCount(read(Field::ModuleVoltage), read(Field::CellVoltage));
    m_fields.setText(Field::SeriesCount, NumberText(series));
    const double parallel = ParallelCount(read(Field::ModuleCapacitance),
                                          read(Field::CellCapacitance), read(Field::SeriesCount));
    m_fields.setText(Field::ParallelCount, NumberText(parallel));
    const double esr =
        ModuleEsr(read(Field::CellEsr), read(Field::SeriesCount), read(Field::ParallelCount));
    m_fields.setText(Field::ModuleEsr, FormatFixed(esr, "#0.00000"));
}

// Without a chosen unit the times are left as they are: nothing may divide by its factor.
// Where the counts form no module, the module ESR of 0 is no ideal cell: nothing discharges.
void Calculator::TimeStep(bool moduleFormed) {
    const CapUnit* unit = FindUnit(m_inputs.UnitName);
    if (unit == nullptr) {
        return;
    }
    m_fields.setText(Field::ChargeTime, FormatFixed(ChargeTime(m_inputs), unit->timePattern));
    const double discharge = moduleFormed ? DischargeTime(m_inputs) : 0;
    m_fields.setText(Field::DischargeTime, FormatFixed(discharge, unit->timePattern));
}

// The years derive from the hours as shown (two decimals), not from the unrounded life.
void Calculator::LifeStep() {
    const double life = ServiceLife(read(Field::BaseLife), read(Field::RatedTemperature),
                                    read(Field::AmbientTemperature), 1, read(Field::RatedRipple),
                                    read(Field::ActualRipple));
    m_fields.setText(Field::LifeHours, FormatFixed(life, "#0.00"));
    const double years = (read(Field::LifeHours) / 24) / 365;
    m_fields.setText(Field::LifeYears, FormatFixed(years, "#0.0"));
}

double Calculator::read(Field field) const {
    return ParseNumber(m_fields.text(field));
}

} // namespace cap
