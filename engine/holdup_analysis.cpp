/*
 * Works out how long a bank can carry a constant-power load, when new and at end of life, with the
 * energies and sizing that go with it. AnalyseHoldup checks the options first, then forms the
 * bank, then tests the voltages it settled on; the first problem found ends the run with a result
 * that holds only that problem. After that the result is filled in order, and AddRequirement reads
 * the aged bank, voltages and input power back from it, so these must be stored before it is
 * called.
 */
#include "engine/holdup_analysis.h"

#include "engine/end_of_life.h"

#include <limits>

namespace cap {
namespace {

HoldupResult Failed(HoldupProblem problem) {
    HoldupResult result;
    result.problem = problem;
    return result;
}

// An empty option counts as not negative; for the two voltages, AnalyseHoldup tests the value that
// takes its place.
bool Negative(const std::optional<double>& value) {
    return value.has_value() && *value < 0;
}

// ½·C·(V1² − Vcut²), from the factors.
double UsableEnergy(double capacitance, double start, double cutoff) {
    // Without this test a start of 2 V and a cut-off of 3 V would give a negative energy, −2.5·C.
    if (!(start > cutoff)) {
        return 0;
    }
    // The difference is taken before multiplying, which keeps its digits when the two voltages are
    // close. 10 F from 5 V to 3 V gives 0.5·10·(2·8) = 80 J.
    return 0.5 * capacitance * ((start - cutoff) * (start + cutoff));
}

// Both searches run on the aged bank, so that the time is still met at end of life. The scale
// found there is applied to the new capacitance: if 10 F fades to 8 F and the scale is 1.5, the
// need is 15 F new, which fades to 12 F.
void AddRequirement(HoldupResult& result, double requiredTime, std::optional<double> currentLimit) {
    const HoldupDemand demand{result.inputPower, result.startVoltage, result.cutoffVoltage,
                              currentLimit, requiredTime};
    result.capacitanceNeeded =
        result.bank.capacitance * CapacitanceScaleNeeded(result.endOfLifeBank, demand);
    result.stringsNeeded = StringsNeeded(result.endOfLifeBank, demand);
}

// NaN fails every range test here, as a non-number must.
HoldupProblem CheckHoldupOptions(const HoldupOptions& options) {
    if (!(options.loadPower > 0)) {
        return HoldupProblem::PowerNotPositive;
    }
    const HoldupProblem converter = CheckConverterOptions(options);
    if (converter != HoldupProblem::None) {
        return converter;
    }
    if (Negative(options.startVoltage) || Negative(options.cutoffVoltage)) {
        return HoldupProblem::NegativeVoltage;
    }
    const HoldupProblem ageing = CheckAgeingOptions(options);
    if (ageing != HoldupProblem::None) {
        return ageing;
    }
    if (Negative(options.requiredTime)) {
        return HoldupProblem::NegativeTime;
    }
    return HoldupProblem::None;
}

} // namespace

HoldupProblem CheckAgeingOptions(const HoldupOptions& options) {
    // The values go in by position, so their order must follow the members of EndOfLife.
    const EndOfLife endOfLife{options.capacitanceLossPercent, options.esrFactor,
                              options.thermalResistance, options.voltageLifeFactor};
    // A value without a case here falls through to None, so a new EndOfLifeProblem needs its own
    // case to be reported.
    switch (CheckEndOfLife(endOfLife)) {
    case EndOfLifeProblem::None:
        break;
    case EndOfLifeProblem::CapacitanceLossOutOfRange:
        return HoldupProblem::CapacitanceLossOutOfRange;
    case EndOfLifeProblem::EsrFactorBelowOne:
        return HoldupProblem::EsrFactorBelowOne;
    case EndOfLifeProblem::VoltageFactorBelowOne:
        return HoldupProblem::VoltageFactorBelowOne;
    case EndOfLifeProblem::NegativeThermalResistance:
        return HoldupProblem::NegativeThermalResistance;
    }
    return HoldupProblem::None;
}

HoldupProblem CheckConverterOptions(const HoldupOptions& options) {
    switch (CheckConverter({options.efficiencyPercent, options.currentLimit})) {
    case ConverterProblem::None:
        break;
    case ConverterProblem::EfficiencyOutOfRange:
        return HoldupProblem::EfficiencyOutOfRange;
    case ConverterProblem::CurrentLimitNotPositive:
        return HoldupProblem::CurrentLimitNotPositive;
    }
    return HoldupProblem::None;
}

HoldupBank AgedBank(const HoldupBank& bank, const HoldupOptions& options, double used) {
    HoldupBank aged = bank;
    // (1 − g) + kept·g rather than 1 − loss·g: exactly 1 at g = 0 and exactly kept at g = 1.
    const double fade = FadeOf(options.fade, used);
    const double kept = 1 - options.capacitanceLossPercent / 100;
    // With a 20 % loss, an ESR factor of 2 and a fade of 0.5, the capacitance factor is 0.5 +
    // 0.8·0.5 = 0.9 and the ESR factor 0.5 + 2·0.5 = 1.5. Bank and cell take the same factors, so
    // they stay consistent with the unchanged counts.
    const double capacitanceFactor = (1 - fade) + kept * fade;
    const double esrFactor = (1 - fade) + options.esrFactor * fade;
    aged.capacitance = bank.capacitance * capacitanceFactor;
    aged.cellCapacitance = bank.cellCapacitance * capacitanceFactor;
    aged.esr = bank.esr * esrFactor;
    aged.cellEsr = bank.cellEsr * esrFactor;
    return aged;
}

HoldupResult AnalyseHoldup(const HoldupInputs& inputs) {
    const HoldupOptions& options = inputs.options;
    const HoldupProblem optionProblem = CheckHoldupOptions(options);
    if (optionProblem != HoldupProblem::None) {
        return Failed(optionProblem);
    }
    const FormedBank formed = FormBank(inputs.window);
    if (formed.problem != HoldupProblem::None) {
        return Failed(formed.problem);
    }
    // A given 0 V counts as given; only an empty option follows the window.
    const double start = options.startVoltage.value_or(formed.bank.startVoltage);
    const double cutoff = options.cutoffVoltage.value_or(inputs.window.cutoffVoltage);
    // A voltage followed from the main window may be negative where a given one may not.
    if (start < 0 || cutoff < 0) {
        return Failed(HoldupProblem::NegativeVoltage);
    }
    HoldupResult result;
    result.bank = formed.bank;
    result.endOfLifeBank = AgedBank(formed.bank, options, 1);
    result.startVoltage = start;
    result.cutoffVoltage = cutoff;
    const double efficiency = options.efficiencyPercent / 100;
    // The bank supplies the converter's loss too: a 90 W load at 90 % draws 100 W.
    result.inputPower = options.loadPower / efficiency;

    const double capacitance = result.bank.capacitance;
    const double esr = result.bank.esr;
    // Values that overflow stay infinite here: the result table says they have no answer,
    // where a 0 would read as one.
    result.storedEnergy = 0.5 * capacitance * start * start;
    result.usableEnergy = UsableEnergy(capacitance, start, cutoff);
    // An ESR of 0 is accepted by FormBank, so it must be kept out of the division. 2 V behind 0.01
    // ohm gives 4/0.04 = 100 W.
    result.maxPower = esr > 0 ? start * start / (4 * esr) : std::numeric_limits<double>::infinity();
    // A bank that cannot carry the load is no HoldupProblem: the discharge comes back with time 0
    // and its own failure, and the other figures are still filled in.
    result.beginOfLife = ConstantPowerDischarge(capacitance, esr, result.inputPower, start, cutoff,
                                                options.currentLimit);
    result.endOfLife =
        ConstantPowerDischarge(result.endOfLifeBank.capacitance, result.endOfLifeBank.esr,
                               result.inputPower, start, cutoff, options.currentLimit);
    // Ignores ESR and current limit: 80 J at 90 % into 90 W last 0.8 s.
    result.idealTime = efficiency * result.usableEnergy / options.loadPower;
    if (options.requiredTime) {
        AddRequirement(result, *options.requiredTime, options.currentLimit);
    }
    if (options.thermalResistance) {
        // Passes the start chosen above, because result.bank.startVoltage still holds the window's
        // value.
        result.selfHeating = CellSelfHeating(inputs.window, result.bank, start, options);
    }
    return result;
}

} // namespace cap
