#include "engine/recalculation.h"

#include "engine/main_calculation.h"

namespace cap {

void Calculator::ChooseUnit(int index) {
    const auto& units = CapUnits();
    if (index < 0 || index >= static_cast<int>(units.size())) {
        return;
    }
    m_unit = &units[static_cast<std::size_t>(index)];
    m_inputs.UnitName = m_unit->UnitName;
    m_inputs.UnitFactor = m_unit->UnitFactor;
}

// All numbers are read before any result is written; writing a result changes no input.
void Calculator::Recalculate() {
    const MainResults results = CalculateMain(ReadMainInputs(m_fields, m_unit));
    m_inputs = results.working;
    WriteMainResults(results, m_fields);
}

} // namespace cap
