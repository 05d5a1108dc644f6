/*
 * Turns a mission profile into the bank's life, checking inputs in stages and stopping at the
 * first problem. AnalyseLife tests the options, runs the optional hold-up analysis, forms the bank
 * and then fills one LifeResult, which the profile check and the row lives read and extend in
 * turn. A problem replaces that whole result, so each later stage asks ok() before it runs. The
 * hold-up requirement comes late because it needs the wear cell, conditions and combined life.
 */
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

// Starts from an empty result, so rows, bank and hold-up gathered so far are dropped; row 0 means
// the problem belongs to no single row.
LifeResult Failed(ProfileProblem problem, int row) {
    LifeResult result;
    result.profileProblem = problem;
    result.problemRow = row;
    return result;
}

// The start voltage as the hold-up analysis takes it, over the cells of a string.
ProfileRow MainWindowRow(const MainWindowValues& window, const HoldupBank& bank,
                         const HoldupOptions& options) {
    // A bank of 6 cells in series starting at 15 V gives 2.5 V per cell.
    const double start = options.startVoltage.value_or(bank.startVoltage);
    return {100, window.ambientTemperature, start / bank.series, window.rmsCurrent};
}

// NaN fails every range test, as a non-number must.
ProfileProblem CheckRow(const ProfileRow& row, bool heated) {
    if (!(row.sharePercent > 0)) {
        return ProfileProblem::ShareNotPositive;
    }
    if (!(row.cellVoltage >= 0)) {
        return ProfileProblem::NegativeVoltage;
    }
    if (!(row.rmsCurrent >= 0)) {
        return ProfileProblem::NegativeCurrent;
    }
    // A current that heats nothing would be silently ignored.
    if (row.rmsCurrent > 0 && !heated) {
        return ProfileProblem::CurrentWithoutThermalResistance;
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
    // Only the copy loses these two; AnalyseLife still reads both from the caller's options.
    holdup.options.requiredTime.reset();
    holdup.options.thermalResistance.reset();
    return AnalyseHoldup(holdup);
}

// The rows as given, before any life: a row out of range, then shares that miss 100.
void CheckProfile(LifeResult& result, bool heated) {
    double shares = 0;
    int number = 0;
    for (const ProfileRow& row : result.profile) {
        ++number;
        const ProfileProblem problem = CheckRow(row, heated);
        if (problem != ProfileProblem::None) {
            // The assignment destroys the vector being looped over, so the return must follow at
            // once.
            result = Failed(problem, number);
            return;
        }
        shares += row.sharePercent;
    }
    // Three rows of 33.333 pass at 99.999, three of 33.3 fail at 99.9. An infinite share fails
    // here too.
    if (!(std::fabs(shares - 100) <= kShareTolerance)) {
        result = Failed(ProfileProblem::SharesNotHundred, 0);
    }
}

WearCondition ConditionOf(const ProfileRow& row) {
    return {row.sharePercent / 100, row.ambientTemperature, row.cellVoltage, row.rmsCurrent};
}

RowLife RowLifeOf(const WearCell& cell, const WearCondition& condition) {
    WearCondition alone = condition;
    // With its own share kept, a row of 25 % would show four times its life.
    alone.share = 1;
    RowLife row;
    row.cellTemperature = WearTemperature(cell, alone, 0);
    row.cellTemperatureEndOfLife = WearTemperature(cell, alone, 1);
    row.life = WearHours(cell, std::span(&alone, 1), 0, 1);
    row.overRatedVoltage = alone.cellVoltage > cell.ratedVoltage;
    // Judged at full wear, where the self-heating is greatest when the ESR factor is above 1.
    row.overRatedTemperature = row.cellTemperatureEndOfLife > cell.ratedTemperature;
    return row;
}

// The rows' lives and the combined one; sets the profile problem where there is one. A life
// beyond the range of doubles is kept as infinity: it is long, not missing.
void AddRowLives(const LifeInputs& inputs, LifeResult& result) {
    result.cell = WearCellOf(inputs.window, result.bank, inputs.options);
    int number = 0;
    for (const ProfileRow& profileRow : result.profile) {
        ++number;
        const WearCondition condition = ConditionOf(profileRow);
        const RowLife row = RowLifeOf(result.cell, condition);
        // Catches NaN as well as 0, but lets infinity through.
        if (!(row.life > 0)) {
            result = Failed(ProfileProblem::NoLife, number);
            return;
        }
        result.conditions.push_back(condition);
        result.rows.push_back(row);
    }
    // Rates add up, not lives: with steady heating, half the hours at 10000 h and half at 20000 h
    // give about 13333 h, not 15000 h.
    result.life = WearHours(result.cell, result.conditions, 0, 1);
    if (!(result.life > 0)) {
        result = Failed(ProfileProblem::NoLife, 0);
        return;
    }
    // An infinite life gives 0 here.
    result.usedPerYear = kHoursPerYear / result.life;
}

} // namespace

double LifeResult::years() const {
    return life / kHoursPerYear;
}

// False for a failed result, which has no rows.
bool LifeResult::overRatedVoltage() const {
    return std::any_of(rows.begin(), rows.end(),
                       [](const RowLife& row) { return row.overRatedVoltage; });
}

bool LifeResult::overRatedTemperature() const {
    return std::any_of(rows.begin(), rows.end(),
                       [](const RowLife& row) { return row.overRatedTemperature; });
}

bool LifeResult::lifeBeyondRange() const {
    return std::isinf(life);
}

LifeResult AnalyseLife(const LifeInputs& inputs) {
    const HoldupProblem optionProblem = CheckAgeingOptions(inputs.options);
    if (optionProblem != HoldupProblem::None) {
        return Failed(optionProblem);
    }
    const std::optional<double> required = inputs.options.requiredTime;
    // Tested here because HoldupOf removes the time before its analysis; without a hold-up the
    // time is ignored, even a negative one.
    if (inputs.withHoldup && required && !(*required >= 0)) {
        return Failed(HoldupProblem::NegativeTime);
    }
    const std::optional<double> service = inputs.requiredServiceLife;
    if (service && !(*service > 0)) {
        return Failed(ProfileProblem::ServiceLifeNotPositive, 0);
    }
    LifeResult result;
    result.holdup = HoldupOf(inputs);
    if (result.holdup && result.holdup->problem != HoldupProblem::None) {
        return Failed(result.holdup->problem);
    }
    // Needed without a hold-up too, since the wear cell and the default row are taken from the
    // bank.
    const FormedBank formed = FormBank(inputs.window);
    if (formed.problem != HoldupProblem::None) {
        return Failed(formed.problem);
    }
    result.bank = formed.bank;
    result.profile = inputs.profile;
    // Filled before the check, so the row made from the main window passes the same tests as given
    // ones.
    if (result.profile.empty()) {
        result.profile.push_back(MainWindowRow(inputs.window, formed.bank, inputs.options));
    }
    CheckProfile(result, inputs.options.thermalResistance.has_value());
    if (result.ok()) {
        AddRowLives(inputs, result);
    }
    if (result.ok() && result.holdup && required) {
        result.requirement = FindRequirement(result, inputs.options, *required);
    }
    if (result.ok() && service) {
        // Left unset when no service life is asked for; an exact match counts as met, and an
        // infinite life meets any.
        result.serviceLifeMet = result.life >= *service;
    }
    return result;
}

} // namespace cap
