#include "engine/holdup_discharge.h"
#include "engine/load_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cap {
namespace {

constexpr int kMaxNewtonSteps = 60;
constexpr double kVoltageTolerance = 1e-15; // relative

StepFailure FailureOf(HoldupEnd end) {
    switch (end) {
    case HoldupEnd::Power:
        return StepFailure::Power;
    case HoldupEnd::Current:
        return StepFailure::Current;
    case HoldupEnd::Voltage:
    case HoldupEnd::None:
        break;
    }
    return StepFailure::Voltage;
}

StepFailure FailureOf(HoldupFailure failure) {
    switch (failure) {
    case HoldupFailure::PowerAboveMaximum:
        return StepFailure::Power;
    case HoldupFailure::CurrentAtLimit:
        return StepFailure::Current;
    case HoldupFailure::StartNotAboveCutoff:
    case HoldupFailure::None:
        break;
    }
    return StepFailure::Voltage;
}

StepOutcome FailsAtOnce(double start, double terminal, double current, StepFailure failure) {
    StepOutcome outcome;
    outcome.endVoltage = start;
    outcome.startTerminal = terminal;
    outcome.endTerminal = terminal;
    outcome.startCurrent = current;
    outcome.endCurrent = current;
    outcome.failure = failure;
    return outcome;
}

// Solves f(x) = 0 for an increasing f between low and high by Newton's steps, falling back
// to halving where a step leaves the bracket; `at` gives f(x) and its slope from one pass.
struct ValueAndSlope {
    double value;
    double slope;
};

template <typename F> double Solve(F at, double low, double high, double x) {
    for (int i = 0; i < kMaxNewtonSteps; ++i) {
        const ValueAndSlope f = at(x);
        const double step = f.value / f.slope;
        // Converged before the bracket is asked: at the root, rounding may put a step of
        // less than one unit just outside it.
        if (std::fabs(step) <= kVoltageTolerance * std::fabs(x)) {
            return x;
        }
        (f.value > 0 ? high : low) = x;
        const double next = x - step;
        x = next > low && next < high ? next : low + (high - low) / 2;
    }
    return x;
}

// ∫ i² dt of a constant power P between u1 = v1 + √(v1² − a²) and u2 (discharge, a² = 4·R·P):
// with i = 2·P/u and dv = (1 − a²/u²)·du/2, C·P·(ln(u1/u2) + a²/2·(1/u1² − 1/u2²)).
double DischargeCurrentSquared(double c, double p, double aSquared, double u1, double u2) {
    return c * p * (std::log(u1 / u2) + 0.5 * aSquared * (1 / (u1 * u1) - 1 / (u2 * u2)));
}

double DischargeU(double v, double aSquared) {
    return v + std::sqrt(std::max(0.0, v * v - aSquared));
}

} // namespace

StepOutcome RestStep(double start, double duration) {
    StepOutcome outcome;
    outcome.held = duration;
    outcome.endVoltage = start;
    outcome.startTerminal = start;
    outcome.endTerminal = start;
    return outcome;
}

// dv/dt = −I/C, terminal v − I·R; the energy ∫ I·(v − I·R) dt = I·((v1 − I·R)·t − I·t²/(2·C)).
StepOutcome CurrentStep(const StepBank& bank, double current, double start, double duration,
                        const StepLimits& limits) {
    const double drop = current * bank.esr;
    const double startTerminal = start - drop;
    if (!(startTerminal > limits.cutoff)) {
        return FailsAtOnce(start, startTerminal, current, StepFailure::Voltage);
    }
    StepOutcome outcome;
    outcome.startTerminal = startTerminal;
    const double toCutoff = bank.capacitance * (startTerminal - limits.cutoff) / current;
    outcome.held = std::min(duration, toCutoff);
    if (toCutoff <= duration) {
        outcome.failure = StepFailure::Voltage;
        outcome.endVoltage = limits.cutoff + drop;
    } else {
        outcome.endVoltage = start - current * duration / bank.capacitance;
    }
    outcome.endTerminal = outcome.endVoltage - drop;
    outcome.startCurrent = current;
    outcome.endCurrent = current;
    const double t = outcome.held;
    outcome.energyOut = current * (startTerminal * t - current * t * t / (2 * bank.capacitance));
    outcome.currentSquaredTime = current * current * t;
    return outcome;
}

// The hold-up analysis's constant-power discharge within the step; where the step ends first,
// the internal voltage after `duration` from t(v2) = duration, dt/dv2 = −C·Vt(v2)/Pin.
StepOutcome PowerStep(const StepBank& bank, double outputPower, double start, double duration,
                      const StepLimits& limits) {
    const double pin = outputPower / limits.efficiency;
    const double c = bank.capacitance;
    const double r = bank.esr;
    const Discharge discharge =
        ConstantPowerDischarge(c, r, pin, start, limits.cutoff, limits.currentLimit);
    if (discharge.end == HoldupEnd::None) {
        const double terminal =
            start * start >= 4 * r * pin ? TerminalVoltage(start, r, pin) : start / 2;
        return FailsAtOnce(start, terminal, pin / terminal, FailureOf(discharge.failure));
    }
    StepOutcome outcome;
    outcome.startTerminal = TerminalVoltage(start, r, pin);
    if (discharge.time <= duration) {
        outcome.held = discharge.time;
        outcome.endVoltage = discharge.endVoltage;
        outcome.failure = FailureOf(discharge.end);
    } else {
        outcome.held = duration;
        const ConstantPowerFrom from(c, r, pin, start);
        // The energy gives the first guess: ½·C·(v1² − v2²) = (Pin + R·i1²)·t, with the
        // loss at the step's first current i1 = Pin/Vt1.
        const double firstCurrent = pin / outcome.startTerminal;
        const double drawn = (pin + r * firstCurrent * firstCurrent) * duration;
        const double guess = std::sqrt(std::max(0.0, start * start - 2 * drawn / c));
        outcome.endVoltage = Solve(
            [&](double v) {
                const ConstantPowerFrom::Point point = from.at(v);
                return ValueAndSlope{duration - point.time, c * point.terminal / pin};
            },
            discharge.endVoltage, start, std::clamp(guess, discharge.endVoltage, start));
    }
    outcome.endTerminal = TerminalVoltage(outcome.endVoltage, r, pin);
    outcome.startCurrent = pin / outcome.startTerminal;
    outcome.endCurrent = pin / outcome.endTerminal;
    outcome.energyOut = pin * outcome.held;
    const double aSquared = 4 * r * pin;
    outcome.currentSquaredTime = DischargeCurrentSquared(
        c, pin, aSquared, DischargeU(start, aSquared), DischargeU(outcome.endVoltage, aSquared));
    return outcome;
}

StepOutcome RunStep(const ProfileStep& step, const StepBank& bank, double start,
                    const StepLimits& limits) {
    switch (step.kind) {
    case StepKind::Power:
        return PowerStep(bank, step.value, start, step.duration, limits);
    case StepKind::Current:
        return CurrentStep(bank, step.value, start, step.duration, limits);
    case StepKind::Charge:
        return ChargeStep(bank, step.value, step.value2, start, step.duration, limits);
    case StepKind::Rest:
        break;
    }
    return RestStep(start, step.duration);
}

} // namespace cap
