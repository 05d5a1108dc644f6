#include "engine/holdup_discharge.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cap {
namespace {

// √(v² − a²) from the factors, which keeps its digits near v = a; 0 below a.
double RootTerm(double v, double a) {
    return std::sqrt(std::max(0.0, (v - a) * (v + a)));
}

// sinh h − h, given sinh h. From 0.5 on the subtraction loses less than five bits; below,
// the series h³/3! + … + h¹⁵/15! reaches beyond the last digit of its first term. The
// series is evaluated in pairs of terms, which keeps its chain of dependent steps short.
double SinhMinusArgument(double h, double sinhH) {
    if (std::fabs(h) >= 0.5) {
        return sinhH - h;
    }
    constexpr double c3 = 1.0 / 6;
    constexpr double c5 = c3 / (4 * 5);
    constexpr double c7 = c5 / (6 * 7);
    constexpr double c9 = c7 / (8 * 9);
    constexpr double c11 = c9 / (10 * 11);
    constexpr double c13 = c11 / (12 * 13);
    constexpr double c15 = c13 / (14 * 15);
    const double x = h * h;
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double low = (c3 + c5 * x) + x2 * (c7 + c9 * x);
    const double high = (c11 + c13 * x) + x2 * c15;
    return h * x * (low + x4 * high);
}

} // namespace

ConstantPowerFrom::ConstantPowerFrom(double capacitance, double esr, double inputPower,
                                     double start)
    : m_timeFactor(capacitance / (4 * inputPower)), m_aSquared(4 * esr * inputPower),
      m_a(std::sqrt(m_aSquared)), m_start(start), m_startRoot(RootTerm(start, m_a)),
      m_inverseStartSum(1 / (start + m_startRoot)) {}

// With v = a·cosh u the integral of (v + √(v² − a²)) dv, which is (F(v1) − F(v2))/2, becomes
// (v1² − v2²)/2 + (v1·v2 + s1·s2 − a²)·sinh h/2 + a²·(sinh h − h)/2 with h = u1 − u2; every
// term is a sum of nonnegative parts, and h, sinh h come from q = e^h without cancelling.
ConstantPowerFrom::Point ConstantPowerFrom::at(double vc) const {
    const double v1 = m_start;
    const double s1 = m_startRoot;
    const double s2 = RootTerm(vc, m_a);
    const double terminal = (vc + s2) / 2;
    const double d = v1 - vc;
    if (!(d > 0)) {
        return {0, terminal};
    }
    double bracket = 2 * d * (v1 + vc);
    if (m_aSquared != 0) {
        const double a = m_a;
        // q − 1 = (d + s1 − s2)/(vc + s2) with s1 − s2 = d·(v1 + vc)/(s1 + s2).
        const double r = d * (s1 + s2 + v1 + vc) / ((s1 + s2) * (vc + s2));
        const double h = std::log1p(r);
        // sinh h = (q − 1/q)/2, which is r·(1 + (vc + s2)/(v1 + s1))/2.
        const double sinhH = r * (1 + (vc + s2) * m_inverseStartSum) / 2;
        const double coshSumMinusOne =
            (v1 - a) * vc + a * (vc - a) + s1 * s2; // a²(cosh(u1+u2) − 1)
        bracket =
            d * (v1 + vc) + coshSumMinusOne * sinhH + m_aSquared * SinhMinusArgument(h, sinhH);
    }
    // An overflow stays infinite: the result table says such a time has no answer.
    return {m_timeFactor * bracket, terminal};
}

double ConstantPowerTime(double capacitance, double esr, double inputPower, double v1, double v2) {
    return ConstantPowerFrom(capacitance, esr, inputPower, v1).at(v2).time;
}

double TerminalVoltage(double vc, double esr, double inputPower) {
    return (vc + RootTerm(vc, std::sqrt(4 * esr * inputPower))) / 2;
}

std::string_view HoldupEndName(HoldupEnd end) {
    switch (end) {
    case HoldupEnd::Voltage:
        return "voltage";
    case HoldupEnd::Power:
        return "power";
    case HoldupEnd::Current:
        return "current";
    case HoldupEnd::None:
        return "none";
    }
    return "none";
}

// The current reaches the limit where the terminal voltage falls to Pin/Ilim, so the limit
// acts as a second cut-off and the higher of the two ends the discharge. Above √(R·Pin) a
// cut-off is met at Vc = Vt + R·Pin/Vt on the working branch (Pin/Ilim + R·Ilim for the
// limit); at or below it the maximum-power point Vc = 2·√(R·Pin) comes first.
Discharge ConstantPowerDischarge(double capacitance, double esr, double inputPower, double start,
                                 double cutoff, std::optional<double> currentLimit) {
    const double aSquared = 4 * esr * inputPower;
    if (start * start < aSquared) {
        return {0, HoldupEnd::None, HoldupFailure::PowerAboveMaximum, 0};
    }
    const double startTerminal = TerminalVoltage(start, esr, inputPower);
    if (!(startTerminal > cutoff)) {
        return {0, HoldupEnd::None, HoldupFailure::StartNotAboveCutoff, 0};
    }
    double endTerminal = cutoff;
    HoldupEnd end = HoldupEnd::Voltage;
    if (currentLimit) {
        const double limitTerminal = inputPower / *currentLimit;
        if (!(startTerminal > limitTerminal)) {
            return {0, HoldupEnd::None, HoldupFailure::CurrentAtLimit, 0};
        }
        if (limitTerminal > cutoff) {
            endTerminal = limitTerminal;
            end = HoldupEnd::Current;
        }
    }
    const double a = std::sqrt(aSquared);
    Discharge discharge;
    if (esr == 0) {
        discharge.end = end;
        discharge.endVoltage = endTerminal;
    } else if (endTerminal * endTerminal >= esr * inputPower) {
        discharge.end = end;
        // Rounding may put the point a hair below a, where no current carries the load.
        discharge.endVoltage = std::max(a, endTerminal + esr * inputPower / endTerminal);
    } else {
        discharge.end = HoldupEnd::Power;
        discharge.endVoltage = a;
    }
    discharge.time = ConstantPowerTime(capacitance, esr, inputPower, start, discharge.endVoltage);
    return discharge;
}

Discharge ConstantCurrentDischarge(double capacitance, double esr, double current, double start,
                                   double cutoff, std::optional<double> currentLimit) {
    if (currentLimit && current > *currentLimit) {
        return {0, HoldupEnd::None, HoldupFailure::CurrentAtLimit, 0};
    }
    const double first = start - current * esr;
    if (!(first > cutoff)) {
        return {0, HoldupEnd::None, HoldupFailure::StartNotAboveCutoff, 0};
    }
    // An overflow stays infinite, as the constant-power discharge's does.
    return {capacitance * (first - cutoff) / current, HoldupEnd::Voltage, HoldupFailure::None,
            cutoff + current * esr};
}

} // namespace cap
