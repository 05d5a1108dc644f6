#include "engine/holdup_life_wear.h"

#include "engine/gauss_kronrod.h"

#include <cmath>
#include <vector>

namespace cap {
namespace {

double Rise(const WearCell& cell, const WearCondition& condition, double used) {
    const double esr = cell.esr * (1 + (cell.esrFactor - 1) * FadeOf(cell.fade, used));
    return condition.rmsCurrent * condition.rmsCurrent * esr * cell.thermalResistance;
}

// Whether the heating, and so the rate of wear, changes with the wear.
bool HeatingGrows(const WearCell& cell, std::span<const WearCondition> conditions) {
    if (!(cell.thermalResistance > 0 && cell.esr > 0 && cell.esrFactor > 1)) {
        return false;
    }
    for (const WearCondition& condition : conditions) {
        if (condition.rmsCurrent > 0) {
            return true;
        }
    }
    return false;
}

// Σ sᵢ/Lᵢ(u): the fraction of the life used per hour of service.
double WearRate(const WearCell& cell, std::span<const WearCondition> conditions, double used) {
    double rate = 0;
    for (const WearCondition& condition : conditions) {
        rate += condition.share / ConditionLife(cell, condition, used);
    }
    return rate;
}

// One condition's rate as sᵢ/Lᵢ(0)·2^(bᵢ·g(u)), bᵢ = Iᵢ²·R·(k − 1)·Rth/10: one power per
// condition and point where the integrand is evaluated.
struct GrowingRate {
    double atStart = 0;
    double growth = 0;
};

class HeatedRate {
public:
    HeatedRate(const WearCell& cell, std::span<const WearCondition> conditions) : m_cell(cell) {
        m_rates.reserve(conditions.size());
        for (const WearCondition& condition : conditions) {
            const double current = condition.rmsCurrent;
            m_rates.push_back({condition.share / ConditionLife(cell, condition, 0),
                               current * current * cell.esr * (cell.esrFactor - 1) *
                                   cell.thermalResistance / 10});
        }
    }

    double operator()(double used) const {
        const double fade = FadeOf(m_cell.fade, used);
        double rate = 0;
        for (const GrowingRate& row : m_rates) {
            // A row that wears nothing (its life beyond the doubles) stays at 0, never NaN.
            if (row.atStart != 0) {
                rate += row.atStart * std::exp2(row.growth * fade);
            }
        }
        return rate;
    }

private:
    const WearCell& m_cell;
    std::vector<GrowingRate> m_rates;
};

} // namespace

double FadeOf(Fade fade, double used) {
    return fade == Fade::SquareRoot ? std::sqrt(used) : used;
}

std::string_view FadeName(Fade fade) {
    return fade == Fade::SquareRoot ? "sqrt" : "linear";
}

std::optional<Fade> FadeNamed(std::string_view name) {
    if (name == "linear") {
        return Fade::Linear;
    }
    if (name == "sqrt") {
        return Fade::SquareRoot;
    }
    return std::nullopt;
}

double VoltageLifeFactor(double factorPerTenthVolt, double ratedVoltage, double workingVoltage) {
    return std::pow(factorPerTenthVolt, (ratedVoltage - workingVoltage) / 0.1);
}

double WearTemperature(const WearCell& cell, const WearCondition& condition, double used) {
    return condition.ambient + Rise(cell, condition, used);
}

double ConditionLife(const WearCell& cell, const WearCondition& condition, double used) {
    const double temperature = WearTemperature(cell, condition, used);
    return cell.baseLife * std::pow(2.0, (cell.ratedTemperature - temperature) / 10) *
           VoltageLifeFactor(cell.voltageLifeFactor, cell.ratedVoltage, condition.cellVoltage);
}

// With √u the integrand is taken in s = √u (du = 2s·ds), where it is smooth at the start.
double WearHours(const WearCell& cell, std::span<const WearCondition> conditions, double from,
                 double to) {
    if (!HeatingGrows(cell, conditions)) {
        return (to - from) * (1 / WearRate(cell, conditions, 0));
    }
    const HeatedRate rate(cell, conditions);
    if (cell.fade == Fade::SquareRoot) {
        const auto hoursPerRoot = [&](double root) { return 2 * root / rate(root * root); };
        return Integrate(hoursPerRoot, std::sqrt(from), std::sqrt(to), kWearTolerance);
    }
    const auto hoursPerWear = [&](double used) { return 1 / rate(used); };
    return Integrate(hoursPerWear, from, to, kWearTolerance);
}

} // namespace cap
