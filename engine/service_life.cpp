#include "engine/finite_result.h"
#include "engine/formulas.h"

#include <cmath>

namespace cap {

// Doubles per 10 °C below the rated temperature, weighed by the ripple current; all four
// of Ix, Io, To and Tx take part in the guard, the base life does not.
double ServiceLife(double baseLife, double ratedTemp, double ambientTemp, double k,
                   double ratedRipple, double actualRipple) {
    const double guard = ((actualRipple * ratedRipple) * ratedTemp) * ambientTemp;
    if (!(guard > 0)) {
        return 0;
    }
    const double temperatureFactor = std::pow(2.0, (ratedTemp - ambientTemp) / 10);
    const double ratedLife = (baseLife * temperatureFactor) * k;
    const double rippleRatio = actualRipple / ratedRipple;
    const double rippleFactor = std::pow(2.0, 1 - rippleRatio * rippleRatio);
    return FiniteOrZero(ratedLife * rippleFactor);
}

} // namespace cap
