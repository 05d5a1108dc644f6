/*
 * Decides whether a requirement can be sized and, if not, names the first problem found.
 * CheckRequirement runs small checks in turn, each returning None to let the next one run. A load
 * profile takes the place of the constant load and the required time, so those two are not tested
 * when one is present. The sizing divides by several of these values without testing them again,
 * so this check has to pass first.
 */
#include "engine/selection.h"

#include "engine/end_of_life.h"

#include <cmath>

namespace cap {
namespace {

// False for NaN too, as any such comparison with NaN fails; infinity passes.
bool Positive(double value) {
    return value > 0;
}

// 100 means the full rated voltage; 0 is refused because DeratedSeries divides by this share.
bool PercentOf(double value) {
    return value > 0 && value <= 100;
}

// The converter's efficiency and current limit, by the check that every analysis shares.
SelectionProblem CheckConverterOf(const SelectionRequirement& requirement) {
    switch (CheckConverter({requirement.efficiencyPercent, requirement.currentLimit})) {
    case ConverterProblem::None:
        break;
    case ConverterProblem::EfficiencyOutOfRange:
        return SelectionProblem::EfficiencyOutOfRange;
    case ConverterProblem::CurrentLimitNotPositive:
        return SelectionProblem::CurrentLimitNotPositive;
    }
    return SelectionProblem::None;
}

// The profile's power steps go through the converter at the efficiency.
SelectionProblem CheckLoad(const SelectionRequirement& requirement) {
    if (!requirement.profile) {
        // Only the chosen load's number is tested, so the other may stay at 0.
        if (requirement.load == SelectionLoad::Current && !Positive(requirement.current)) {
            return SelectionProblem::CurrentNotPositive;
        }
        if (requirement.load == SelectionLoad::Power && !Positive(requirement.power)) {
            return SelectionProblem::PowerNotPositive;
        }
    }
    return CheckConverterOf(requirement);
}

SelectionProblem CheckTime(const SelectionRequirement& requirement) {
    if (requirement.profile) {
        return SelectionProblem::None;
    }
    return Positive(requirement.requiredTime) ? SelectionProblem::None
                                              : SelectionProblem::TimeNotPositive;
}

SelectionProblem CheckVoltages(const SelectionRequirement& requirement) {
    // Infinity is tested for the bus alone: an infinite cut-off is not below a finite bus and
    // fails the comparison further down.
    if (!Positive(requirement.busVoltage) || std::isinf(requirement.busVoltage)) {
        return SelectionProblem::BusNotPositive;
    }
    if (!Positive(requirement.cutoffVoltage)) {
        return SelectionProblem::CutoffNotPositive;
    }
    // Equal voltages are refused as well: at 16 V and 16 V, IdealStrings would divide by 16 − 16 =
    // 0.
    if (!(requirement.cutoffVoltage < requirement.busVoltage)) {
        return SelectionProblem::CutoffNotBelowBus;
    }
    if (!PercentOf(requirement.deratingPercent)) {
        return SelectionProblem::DeratingOutOfRange;
    }
    return SelectionProblem::None;
}

SelectionProblem CheckAgeing(const SelectionRequirement& requirement) {
    const EndOfLife endOfLife{requirement.capacitanceLossPercent, requirement.esrFactor,
                              std::nullopt, requirement.voltageLifeFactor};
    switch (CheckEndOfLife(endOfLife)) {
    case EndOfLifeProblem::CapacitanceLossOutOfRange:
        return SelectionProblem::CapacitanceLossOutOfRange;
    case EndOfLifeProblem::EsrFactorBelowOne:
        return SelectionProblem::EsrFactorBelowOne;
    case EndOfLifeProblem::VoltageFactorBelowOne:
        return SelectionProblem::VoltageFactorBelowOne;
    case EndOfLifeProblem::None:
    case EndOfLifeProblem::NegativeThermalResistance: // the selection takes none
        break;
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
    // Zero and negative temperatures are valid; only infinity and NaN are refused.
    if (ambient && !std::isfinite(*ambient)) {
        return SelectionProblem::AmbientNotFinite;
    }
    return SelectionProblem::None;
}

SelectionProblem CheckBankAndProfile(const SelectionRequirement& requirement) {
    if (CheckBankOptions(requirement.bank) != BankProblem::None) {
        return SelectionProblem::BankOptions;
    }
    const auto& profile = requirement.profile;
    // A profile repeated until failure has no fixed length, while AddProfile needs a total
    // duration for a bank to last.
    if (profile &&
        (CheckProfile(*profile) != LoadProfileProblem::None || profile->repeatUntilFailure)) {
        return SelectionProblem::Profile;
    }
    return SelectionProblem::None;
}

} // namespace

// In the order of the command line's options.
SelectionProblem CheckRequirement(const SelectionRequirement& requirement) {
    // The order decides what is reported: with a time of 0 and a cut-off above the bus, and a
    // valid load, the result is TimeNotPositive and the voltages are not looked at.
    for (const auto check :
         {CheckLoad, CheckTime, CheckVoltages, CheckAgeing, CheckLife, CheckBankAndProfile}) {
        const SelectionProblem problem = check(requirement);
        if (problem != SelectionProblem::None) {
            return problem;
        }
    }
    return SelectionProblem::None;
}

} // namespace cap
