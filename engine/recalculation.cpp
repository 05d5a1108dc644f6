#include "engine/recalculation.h"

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
    if (m_fields.singleCellSelected()) {
        m_inputs.Cap = read("txt_C");
        m_inputs.Volt = read("txtV_c");
        m_inputs.Esr = read("txtEsr");
    } else {
        m_inputs.Cap = read("txtMc");
        m_inputs.Volt = read("txtMv");
        ModuleStep();
        m_inputs.Esr = read("txtMEsr");
    }
    m_inputs.ChargeI = read("txtI_c");
    m_inputs.MinV = read("txtFdv");
    m_inputs.DischargeI = read("txtFdi");
    TimeStep();
    LifeStep();
}

double Calculator::read(std::string_view name) const {
    return ParseNumber(m_fields.text(name));
}

} // namespace cap
