#include "engine/finite_result.h"
#include "engine/formulas.h"
#include "engine/number_text.h"
#include "engine/recalculation.h"

namespace cap {

// t = C·V / I, evaluated in this order.
double ChargeTime(const CalcInputs& in) {
    if (!(in.ChargeI > 0)) {
        return 0;
    }
    return FiniteOrZero(((in.Cap / in.UnitFactor) * in.Volt) / in.ChargeI);
}

// t = C·((V − Vmin) / I − ESR), evaluated in this order; not clamped, so it may be negative.
double DischargeTime(const CalcInputs& in) {
    const double esrDrop = in.Esr * in.DischargeI;
    if (!(esrDrop > 0)) {
        return 0;
    }
    return FiniteOrZero((((in.Volt - in.MinV) / in.DischargeI) - in.Esr) *
                        (in.Cap / in.UnitFactor));
}

// Without a chosen unit the times are left as they are: nothing may divide by its factor.
void Calculator::TimeStep() {
    const CapUnit* unit = FindUnit(m_inputs.UnitName);
    if (unit == nullptr) {
        return;
    }
    m_fields.setText("txtCt", FormatFixed(ChargeTime(m_inputs), unit->timePattern));
    m_fields.setText("txtfdt", FormatFixed(DischargeTime(m_inputs), unit->timePattern));
}

} // namespace cap
