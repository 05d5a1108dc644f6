#pragma once
// Shared by the formulas; not part of the engine's interface.

#include <cmath>

namespace cap {

// A result that is not a finite number (a quotient by 0, an overflow at extreme inputs,
// infinity times zero) counts as a failed guard and gives 0, so no field ever shows "inf"
// or "nan" and the pass goes on with its later steps as after any other failed guard.
inline double FiniteOrZero(double result) {
    return std::isfinite(result) ? result : 0.0;
}

} // namespace cap
