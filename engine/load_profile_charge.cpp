#include "engine/load_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cap {
namespace {

constexpr int kMaxNewtonSteps = 60;
constexpr double kTolerance = 1e-15; // relative

// The charger's constant-power phase in u = v + √(v² + a²), a² = 4·R·P: v = (u − a²/u)/2,
// the terminal u/2, the current 2·P/u, and t = C/(2·P)·(G(u2) − G(u1)) with
// G(u) = u²/4 + a²/2·ln u.
struct ConstantPowerCharge {
    double c;
    double p;
    double aSquared;

    double uOf(double v) const { return v + std::sqrt(v * v + aSquared); }
    double vOf(double u) const { return 0.5 * (u - aSquared / u); }
    double time(double u1, double u2) const {
        return c / (2 * p) * (0.25 * (u2 - u1) * (u2 + u1) + 0.5 * aSquared * std::log(u2 / u1));
    }
    // ∫ i² dt = C·∫ i dv = C·P·(ln(u2/u1) − a²/2·(1/u2² − 1/u1²)).
    double currentSquared(double u1, double u2) const {
        return c * p * (std::log(u2 / u1) - 0.5 * aSquared * (1 / (u2 * u2) - 1 / (u1 * u1)));
    }
    // The u reached after t from u1, by Newton's steps on the increasing time.
    double after(double u1, double uEnd, double t) const {
        double u = u1;
        double high = uEnd;
        double low = u1;
        for (int i = 0; i < kMaxNewtonSteps; ++i) {
            const double excess = time(u1, u) - t;
            const double step = excess / (c / (2 * p) * (0.5 * u + 0.5 * aSquared / u));
            // Converged before the bracket is asked, as rounding may put a last step of less
            // than one unit just outside it.
            if (std::fabs(step) <= kTolerance * u) {
                return u;
            }
            (excess > 0 ? high : low) = u;
            const double next = u - step;
            u = next > low && next < high ? next : low + (high - low) / 2;
        }
        return u;
    }
};

struct ChargeState {
    double v;
    double remaining;
    double terminal = 0;
    double current = 0; // into the bank
    double currentSquared = 0;
};

// Constant current until the terminal reaches the float voltage or the power limit binds.
void ConstantCurrentPhase(ChargeState& s, const StepBank& bank, double current, double power,
                          double floatVoltage) {
    const double end =
        std::min(floatVoltage - current * bank.esr, power / current - current * bank.esr);
    if (!(s.v < end) || !(s.remaining > 0)) {
        return;
    }
    const double toEnd = bank.capacitance * (end - s.v) / current;
    const double t = std::min(s.remaining, toEnd);
    s.v = toEnd <= s.remaining ? end : s.v + current * t / bank.capacitance;
    s.remaining -= t;
    s.terminal = s.v + current * bank.esr;
    s.current = current;
    s.currentSquared += current * current * t;
}

void ConstantPowerPhase(ChargeState& s, const StepBank& bank, double power, double floatVoltage) {
    const double end = floatVoltage - bank.esr * power / floatVoltage;
    if (!std::isfinite(power) || !(s.v < end) || !(s.remaining > 0)) {
        return;
    }
    const ConstantPowerCharge phase{bank.capacitance, power, 4 * bank.esr * power};
    const double u1 = phase.uOf(s.v);
    const double uEnd = phase.uOf(end);
    const double whole = phase.time(u1, uEnd);
    const double u = whole <= s.remaining ? uEnd : phase.after(u1, uEnd, s.remaining);
    s.v = u == uEnd ? end : phase.vOf(u);
    s.remaining -= std::min(whole, s.remaining);
    s.terminal = 0.5 * u;
    s.current = 2 * power / u;
    s.currentSquared += phase.currentSquared(u1, u);
}

// The terminal held at the float voltage: V_float − v decays with R·C.
void ConstantVoltagePhase(ChargeState& s, const StepBank& bank, double floatVoltage) {
    if (!(s.v < floatVoltage) || !(s.remaining > 0)) {
        return;
    }
    s.terminal = floatVoltage;
    const double tau = bank.esr * bank.capacitance;
    if (!(tau > 0)) {
        s.v = floatVoltage;
        s.current = 0;
        return;
    }
    const double gap = floatVoltage - s.v;
    const double kept = std::exp(-s.remaining / tau);
    s.v = floatVoltage - gap * kept;
    s.current = gap * kept / bank.esr;
    s.currentSquared += gap * gap / (bank.esr * bank.esr) * tau / 2 * (1 - kept * kept);
    s.remaining = 0;
}

// The terminal and the current at the charge's start: the charger's current, or the
// current that puts its power into the terminal, or the float voltage held.
struct ChargeStart {
    double terminal;
    double current;
};

ChargeStart StartOfCharge(const StepBank& bank, double current, double power, double floatVoltage,
                          double v) {
    const double byCurrent = v + current * bank.esr;
    if (byCurrent * current <= power && byCurrent <= floatVoltage) {
        return {byCurrent, current};
    }
    const double byPower = 0.5 * (v + std::sqrt(v * v + 4 * bank.esr * power));
    if (byPower < floatVoltage) {
        return {byPower, power / byPower};
    }
    return {floatVoltage, bank.esr > 0 ? (floatVoltage - v) / bank.esr : current};
}

} // namespace

StepOutcome ChargeStep(const StepBank& bank, double current, std::optional<double> powerLimit,
                       double start, double duration, const StepLimits& limits) {
    const double floatVoltage = limits.floatVoltage;
    if (!(start < floatVoltage)) {
        return RestStep(start, duration);
    }
    const double power = powerLimit ? limits.chargeEfficiency * *powerLimit
                                    : std::numeric_limits<double>::infinity();
    ChargeState state{start, duration};
    ConstantCurrentPhase(state, bank, current, power, floatVoltage);
    ConstantPowerPhase(state, bank, power, floatVoltage);
    ConstantVoltagePhase(state, bank, floatVoltage);
    StepOutcome outcome;
    outcome.held = duration;
    outcome.endVoltage = state.v;
    const ChargeStart first = StartOfCharge(bank, current, power, floatVoltage, start);
    outcome.startTerminal = first.terminal;
    outcome.startCurrent = -first.current;
    // Time left after the phases: the bank reached the float voltage and draws no more.
    const bool charged = state.remaining > 0;
    outcome.endTerminal = charged ? state.v : state.terminal;
    outcome.endCurrent = charged ? 0 : -state.current;
    outcome.currentSquaredTime = state.currentSquared;
    return outcome;
}

} // namespace cap
