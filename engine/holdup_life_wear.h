#pragma once
// The one rule by which a cell wears out, shared by the life analysis, the hold-up
// analysis's heated life and the selection's life.
//
// Wear u runs from 0 (new) to 1 (end of life). The fade g(u) is u or √u; the ESR is
// R·(1 + (k − 1)·g(u)). A condition i (a share sᵢ of the hours, ambient Tᵢ, cell voltage Vᵢ,
// rms current Iᵢ) heats the cell to Tᵢ + Iᵢ²·R(u)·Rth and wears it at the rate sᵢ/Lᵢ(u) with
// Lᵢ(u) = Lo·2^((To − Tᵢ(u))/10)·k_V^((Vr − Vᵢ)/0.1). The hours until wear U are
// ∫₀^U du / Σ sᵢ/Lᵢ(u): without heating that grows, U / Σ(sᵢ/Lᵢ).

#include <optional>
#include <span>
#include <string_view>

namespace cap {

enum class Fade {
    Linear,     // g(u) = u
    SquareRoot, // g(u) = √u: faster early, as endurance data commonly fit
};

// g(u) for u in [0, 1].
double FadeOf(Fade fade, double used);

// "linear" and "sqrt", as the command line names them.
std::string_view FadeName(Fade fade);
std::optional<Fade> FadeNamed(std::string_view name);

// One cell as its wear sees it.
struct WearCell {
    double baseLife = 0;          // h at the rated temperature
    double ratedTemperature = 0;  // °C
    double ratedVoltage = 0;      // V
    double esr = 0;               // ohm, new
    double esrFactor = 1;         // at end of life
    double thermalResistance = 0; // K/W; 0 for no self-heating
    double voltageLifeFactor = 1; // per 0.1 V below the rated voltage, its inverse above it
    Fade fade = Fade::Linear;
};

struct WearCondition {
    double share = 1;       // of the service hours, as a fraction
    double ambient = 0;     // °C
    double cellVoltage = 0; // V
    double rmsCurrent = 0;  // A through the cell
};

inline constexpr double kWearTolerance = 1e-9; // relative, of the hours

// k_V^((Vr − V)/0.1): above 1 below the rating, below 1 above it.
double VoltageLifeFactor(double factorPerTenthVolt, double ratedVoltage, double workingVoltage);

// The cell's temperature in °C under the condition at wear u.
double WearTemperature(const WearCell& cell, const WearCondition& condition, double used);

// Lᵢ(u) in h: the life of a cell that stays as it is at wear u.
double ConditionLife(const WearCell& cell, const WearCondition& condition, double used);

// The service hours from wear `from` to wear `to` under the conditions together, to
// kWearTolerance. Infinity where the life lies beyond the range of doubles; 0 where a
// condition wears the cell at once.
double WearHours(const WearCell& cell, std::span<const WearCondition> conditions, double from,
                 double to);

} // namespace cap
