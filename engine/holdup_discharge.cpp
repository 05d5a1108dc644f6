#include "engine/holdup_discharge.h"

#include "engine/finite_result.h"

#include <algorithm>
#include <cmath>

namespace cap {
namespace {

// √(v² − a²) from the factors, which keeps its digits near v = a; 0 below a.
double RootTerm(double v, double a) {
    return std::sqrt(std::max(0.0, (v - a) * (v + a)));
}

// sinh h − h, by its series where the subtraction would lose digits.
double SinhMinusArgument(double h) {
    if (std::fabs(h) >= 1) {
        return std::sinh(h) - h;
    }
    const double h2 = h * h;
    double term = h * h2 / 6;
    double sum = 0;
    for (int k = 2; term != 0 && std::fabs(term) > 1e-18 * std::fabs(sum); ++k) {
        sum += term;
        term *= h2 / static_cast<double>((2 * k) * (2 * k + 1));
    }
    return sum;
}

} // namespace

// With v = a·cosh u the integral of (v + √(v² − a²)) dv, which is (F(v1) − F(v2))/2, becomes
// (v1² − v2²)/2 + (v1·v2 + s1·s2 − a²)·sinh h/2 + a²·(sinh h − h)/2 with h = u1 − u2; every
// term is a sum of nonnegative parts, and h, sinh h come from q = e^h without cancelling.
double ConstantPowerTime(double capacitance, double esr, double inputPower, double v1, double v2) {
    const double d = v1 - v2;
    if (!(d > 0)) {
        return 0;
    }
    double bracket = 0;
    const double aSquared = 4 * esr * inputPower;
    if (aSquared == 0) {
        bracket = 2 * d * (v1 + v2);
    } else {
        const double a = std::sqrt(aSquared);
        const double s1 = RootTerm(v1, a);
        const double s2 = RootTerm(v2, a);
        const double rootDifference = s1 + s2 > 0 ? d * (v1 + v2) / (s1 + s2) : 0;
        const double r = (d + rootDifference) / (v2 + s2); // q − 1
        const double h = std::log1p(r);
        const double sinhH = r * (r + 2) / (2 * (1 + r));
        const double coshSumMinusOne = (v1 - a) * v2 + a * (v2 - a) + s1 * s2; // a²(cosh(u1+u2) − 1)
        bracket = d * (v1 + v2) + coshSumMinusOne * sinhH + aSquared * SinhMinusArgument(h);
    }
    return FiniteOrZero(capacitance / (4 * inputPower) * bracket);
}

double TerminalVoltage(double vc, double esr, double inputPower) {
    return (vc + RootTerm(vc, std::sqrt(4 * esr * inputPower))) / 2;
}

// Above √(R·Pin) the cut-off is met at Vc = Vcut + R·Pin/Vcut on the working branch; at or
// below it the maximum-power point Vc = 2·√(R·Pin) comes first.
Discharge ConstantPowerDischarge(double capacitance, double esr, double inputPower, double start,
                                 double cutoff) {
    const double aSquared = 4 * esr * inputPower;
    if (start * start < aSquared) {
        return {0, HoldupEnd::None, HoldupFailure::PowerAboveMaximum, 0};
    }
    if (!(TerminalVoltage(start, esr, inputPower) > cutoff)) {
        return {0, HoldupEnd::None, HoldupFailure::StartNotAboveCutoff, 0};
    }
    const double a = std::sqrt(aSquared);
    Discharge discharge;
    if (esr == 0) {
        discharge.end = HoldupEnd::Voltage;
        discharge.endVoltage = cutoff;
    } else if (cutoff * cutoff >= esr * inputPower) {
        discharge.end = HoldupEnd::Voltage;
        // Rounding may put the point a hair below a, where no current carries the load.
        discharge.endVoltage = std::max(a, cutoff + esr * inputPower / cutoff);
    } else {
        discharge.end = HoldupEnd::Power;
        discharge.endVoltage = a;
    }
    discharge.time = ConstantPowerTime(capacitance, esr, inputPower, start, discharge.endVoltage);
    return discharge;
}

} // namespace cap
