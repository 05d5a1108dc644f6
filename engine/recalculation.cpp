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
        m_inputs.Cap = read("txt_C");
        m_inputs.Volt = read("txtV_c");
        m_inputs.Esr = read("txtEsr");
    } else {
        m_inputs.Cap = read("txtMc");
        m_inputs.Volt = read("txtMv");
        ModuleStep();
        m_inputs.Esr = read("txtMEsr");
        moduleFormed = read("txtSerQ") > 0 && read("txtParQ") > 0;
    }
    m_inputs.ChargeI = read("txtI_c");
    m_inputs.MinV = read("txtFdv");
    m_inputs.DischargeI = read("txtFdi");
    TimeStep(moduleFormed);
    LifeStep();
}

// Each step reads the counts back from the texts just written; whole numbers below 10^15
// come back unchanged, while the module ESR goes on as shown, rounded to five decimals.
void Calculator::ModuleStep() {
    const double series = SeriesCount(read("txtMv"), read("txtV_c"));
    m_fields.setText("txtSerQ", NumberText(series));
    const double parallel = ParallelCount(read("txtMc"), read("txt_C"), read("txtSerQ"));
    m_fields.setText("txtParQ", NumberText(parallel));
    const double esr = ModuleEsr(read("txtEsr"), read("txtSerQ"), read("txtParQ"));
    m_fields.setText("txtMEsr", FormatFixed(esr, "#0.00000"));
}

// Without a chosen unit the times are left as they are: nothing may divide by its factor.
// Where the counts form no module, the module ESR of 0 is no ideal cell: nothing discharges.
void Calculator::TimeStep(bool moduleFormed) {
    const CapUnit* unit = FindUnit(m_inputs.UnitName);
    if (unit == nullptr) {
        return;
    }
    m_fields.setText("txtCt", FormatFixed(ChargeTime(m_inputs), unit->timePattern));
    const double discharge = moduleFormed ? DischargeTime(m_inputs) : 0;
    m_fields.setText("txtfdt", FormatFixed(discharge, unit->timePattern));
}

// The years derive from the hours as shown (two decimals), not from the unrounded life.
void Calculator::LifeStep() {
    const double life =
        ServiceLife(read("txtLo"), read("txtTo"), read("txtTx"), 1, read("txtIo"), read("txtIx"));
    m_fields.setText("txtLx", FormatFixed(life, "#0.00"));
    const double years = (read("txtLx") / 24) / 365;
    m_fields.setText("txtYear", FormatFixed(years, "#0.0"));
}

double Calculator::read(std::string_view name) const {
    return ParseNumber(m_fields.text(name));
}

} // namespace cap
