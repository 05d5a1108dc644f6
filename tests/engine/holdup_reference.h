#pragma once
// The constant-power discharge time computed along another road than the engine takes: the
// current found from Pin = I·(Vc − I·R) by bisection, and dVc/dt = −I/C integrated by
// composite Gauss–Legendre quadrature over w with Vc = 2·√(R·Pin) + w², which takes away
// the square-root behaviour at the maximum-power point.

namespace cap::test {

// The smaller current I >= 0 with I·(vc − I·R) = inputPower.
double ReferenceCurrent(double vc, double esr, double inputPower);

// ∫ C / I(Vc) dVc from v2 up to v1.
double ReferenceTime(double capacitance, double esr, double inputPower, double v1, double v2);

} // namespace cap::test
