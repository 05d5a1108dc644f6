#include "engine/finite_result.h"
#include "engine/formulas.h"

#include <cmath>

namespace cap {

// Doubles per 10 °C below the rated temperature, weighed by the ripple current. Only the
// rated ripple, which divides, must be above 0; no ripple at all and temperatures of any
// sign are computed (a cold capacitor lives longer, not zero hours).
double ServiceLife(double baseLife, double ratedTemp, double ambientTemp, double k,
                   double ratedRipple, double actualRipple) {
    if (!(ratedRipple > 0 && actualRipple >= 0)) {
        return 0;
    }
    const double temperatureFactor = std::pow(2.0, (ratedTemp - ambientTemp) / 10);
    const double ratedLife = (baseLife * temperatureFactor) * k;
    const double rippleRatio = actualRipple / ratedRipple;
    const double rippleFactor = std::pow(2.0, 1 - rippleRatio * rippleRatio);
    return FiniteOrZero(ratedLife * rippleFactor);
}

} // namespace cap
