#include "engine/selection.h"

#include <cmath>

namespace cap {
namespace {

bool Positive(double value) {
    return value > 0;
}

bool PercentOf(double value) {
    return value > 0 && value <= 100;
}

SelectionProblem CheckLoad(const SelectionRequirement& requirement) {
    if (requirement.profile) {
        // The profile's power steps go through the converter at the efficiency.
        return PercentOf(requirement.efficiencyPercent) ? SelectionProblem::None
                                                        : SelectionProblem::EfficiencyOutOfRange;
    }
    if (requirement.load == SelectionLoad::Current) {
        return Positive(requirement.current) ? SelectionProblem::None
                                             : SelectionProblem::CurrentNotPositive;
    }
    if (!Positive(requirement.power)) {
        return SelectionProblem::PowerNotPositive;
    }
    if (!PercentOf(requirement.efficiencyPercent)) {
        return SelectionProblem::EfficiencyOutOfRange;
    }
    return SelectionProblem::None;
}

SelectionProblem CheckTime(const SelectionRequirement& requirement) {
    if (requirement.profile) {
        return SelectionProblem::None;
    }
    return Positive(requirement.requiredTime) ? SelectionProblem::None
                                              : SelectionProblem::TimeNotPositive;
}

SelectionProblem CheckVoltages(const SelectionRequirement& requirement) {
    if (!Positive(requirement.busVoltage) || std::isinf(requirement.busVoltage)) {
        return SelectionProblem::BusNotPositive;
    }
    if (!Positive(requirement.cutoffVoltage)) {
        return SelectionProblem::CutoffNotPositive;
    }
    if (!(requirement.cutoffVoltage < requirement.busVoltage)) {
        return SelectionProblem::CutoffNotBelowBus;
    }
    if (!PercentOf(requirement.deratingPercent)) {
        return SelectionProblem::DeratingOutOfRange;
    }
    return SelectionProblem::None;
}

SelectionProblem CheckEndOfLife(const SelectionRequirement& requirement) {
    if (requirement.currentLimit && !Positive(*requirement.currentLimit)) {
        return SelectionProblem::CurrentLimitNotPositive;
    }
    if (!(requirement.capacitanceLossPercent >= 0 && requirement.capacitanceLossPercent < 100)) {
        return SelectionProblem::CapacitanceLossOutOfRange;
    }
    if (!(requirement.esrFactor >= 1)) {
        return SelectionProblem::EsrFactorBelowOne;
    }
    return SelectionProblem::None;
}

SelectionProblem CheckLife(const SelectionRequirement& requirement) {
    const auto& ambient = requirement.ambientTemperature;
    const auto& life = requirement.requiredLife;
    if (ambient && !life) {
        return SelectionProblem::AmbientWithoutLife;
    }
    if (life && !ambient) {
        return SelectionProblem::LifeWithoutAmbient;
    }
    if (life && !Positive(*life)) {
        return SelectionProblem::LifeNotPositive;
    }
    if (ambient && !std::isfinite(*ambient)) {
        return SelectionProblem::AmbientNotFinite;
    }
    if (!(requirement.voltageLifeFactor >= 1)) {
        return SelectionProblem::VoltageFactorBelowOne;
    }
    return SelectionProblem::None;
}

SelectionProblem CheckBankAndProfile(const SelectionRequirement& requirement) {
    if (CheckBankOptions(requirement.bank) != BankProblem::None) {
        return SelectionProblem::BankOptions;
    }
    const auto& profile = requirement.profile;
    if (profile &&
        (CheckProfile(*profile) != LoadProfileProblem::None || profile->repeatUntilFailure)) {
        return SelectionProblem::Profile;
    }
    return SelectionProblem::None;
}

} // namespace

// In the order of the command line's options.
SelectionProblem CheckRequirement(const SelectionRequirement& requirement) {
    for (const auto check :
         {CheckLoad, CheckTime, CheckVoltages, CheckEndOfLife, CheckLife, CheckBankAndProfile}) {
        const SelectionProblem problem = check(requirement);
        if (problem != SelectionProblem::None) {
            return problem;
        }
    }
    return SelectionProblem::None;
}

} // namespace cap
