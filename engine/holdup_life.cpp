#include "engine/holdup_life.h"

#include "engine/finite_result.h"

#include <algorithm>
#include <cmath>

namespace cap {
namespace {

LifeResult Failed(HoldupProblem problem) {
    LifeResult result;
    result.holdupProblem = problem;
    return result;
}

LifeResult Failed(ProfileProblem problem, int row) {
    LifeResult result;
    result.profileProblem = problem;
    result.problemRow = row;
    return result;
}

// The start voltage as the hold-up analysis takes it, over the cells of a string.
ProfileRow MainWindowRow(const MainWindowValues& window, const HoldupBank& bank,
                         const HoldupOptions& options) {
    const double start = options.startVoltage.value_or(bank.startVoltage);
    return {100, window.ambientTemperature, start / bank.series, window.rmsCurrent};
}

// NaN fails every range test, as a non-number must.
ProfileProblem CheckRow(const ProfileRow& row) {
    if (!(row.sharePercent > 0)) {
        return ProfileProblem::ShareNotPositive;
    }
    if (!(row.cellVoltage >= 0)) {
        return ProfileProblem::NegativeVoltage;
    }
    if (!(row.rmsCurrent >= 0)) {
        return ProfileProblem::NegativeCurrent;
    }
    return ProfileProblem::None;
}

// The hold-up analysis of the new and the end-of-life bank only: the life analysis finds
// its own requirement, and the self-heating is the profile's.
std::optional<HoldupResult> HoldupOf(const LifeInputs& inputs) {
    if (!inputs.withHoldup) {
        return std::nullopt;
    }
    HoldupInputs holdup{inputs.window, inputs.options};
    holdup.options.requiredTime.reset();
    holdup.options.thermalResistance.reset();
    return AnalyseHoldup(holdup);
}

// The rows as given, before any life: a row out of range, then shares that miss 100.
void CheckProfile(LifeResult& result) {
    double shares = 0;
    int number = 0;
    for (const ProfileRow& row : result.profile) {
        ++number;
        const ProfileProblem problem = CheckRow(row);
        if (problem != ProfileProblem::None) {
            result = Failed(problem, number);
            return;
        }
        shares += row.sharePercent;
    }
    if (!(std::fabs(shares - 100) <= kShareTolerance)) {
        result = Failed(ProfileProblem::SharesNotHundred, 0);
    }
}

// The rows' lives and the combined one; sets the profile problem where there is one.
void AddRowLives(const LifeInputs& inputs, LifeResult& result) {
    const double thermalResistance = inputs.options.thermalResistance.value_or(0);
    int number = 0;
    for (const ProfileRow& row : result.profile) {
        ++number;
        const SelfHeating heating = HeatedCellLife(
            inputs.window, result.bank, {row.ambientTemperature, row.cellVoltage, row.rmsCurrent},
            thermalResistance, inputs.options.voltageLifeFactor);
        if (!(heating.life > 0)) {
            result = Failed(ProfileProblem::NoLife, number);
            return;
        }
        result.rows.push_back({row.ambientTemperature + heating.temperatureRise, heating.life,
                               heating.overRatedVoltage});
    }
    // 1/Σ(share/life) as the shortest life over Σ(share·shortest/life): the same wear, with
    // each ratio at most 1, and one row's life exactly that row's.
    double shortest = result.rows.front().life;
    for (const RowLife& row : result.rows) {
        shortest = std::min(shortest, row.life);
    }
    double wear = 0; // in lives of the shortest row per hour of service
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        wear += result.profile[i].sharePercent / 100 * (shortest / result.rows[i].life);
    }
    result.life = FiniteOrZero(shortest / wear);
    if (!(result.life > 0)) {
        result = Failed(ProfileProblem::NoLife, 0);
        return;
    }
    result.usedPerYear = kHoursPerYear / result.life;
}

} // namespace

double LifeResult::years() const {
    return life / kHoursPerYear;
}

bool LifeResult::overRatedVoltage() const {
    for (const RowLife& row : rows) {
        if (row.overRatedVoltage) {
            return true;
        }
    }
    return false;
}

LifeResult AnalyseLife(const LifeInputs& inputs) {
    const HoldupProblem optionProblem = CheckAgeingOptions(inputs.options);
    if (optionProblem != HoldupProblem::None) {
        return Failed(optionProblem);
    }
    const std::optional<double> required = inputs.options.requiredTime;
    if (inputs.withHoldup && required && !(*required >= 0)) {
        return Failed(HoldupProblem::NegativeTime);
    }
    LifeResult result;
    result.holdup = HoldupOf(inputs);
    if (result.holdup && result.holdup->problem != HoldupProblem::None) {
        return Failed(result.holdup->problem);
    }
    const FormedBank formed = FormBank(inputs.window);
    if (formed.problem != HoldupProblem::None) {
        return Failed(formed.problem);
    }
    result.bank = formed.bank;
    result.profile = inputs.profile;
    if (result.profile.empty()) {
        result.profile.push_back(MainWindowRow(inputs.window, formed.bank, inputs.options));
    }
    CheckProfile(result);
    if (result.ok()) {
        AddRowLives(inputs, result);
    }
    if (result.ok() && result.holdup && required) {
        result.requirement = FindRequirement(result, inputs.options, *required);
    }
    return result;
}

} // namespace cap
