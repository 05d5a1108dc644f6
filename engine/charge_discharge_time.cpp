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
// An ideal cell (ESR 0) has a discharge time too; only a current that is not above 0 or a
// negative ESR gives none.
double DischargeTime(const CalcInputs& in) {
    if (!(in.DischargeI > 0 && in.Esr >= 0)) {
        return 0;
    }
    return FiniteOrZero((((in.Volt - in.MinV) / in.DischargeI) - in.Esr) *
                        (in.Cap / in.UnitFactor));
}

} // namespace cap
