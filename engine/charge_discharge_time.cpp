#include "engine/finite_result.h"
#include "engine/formulas.h"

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

} // namespace cap
