/*
 * Checks the options, obtains the bank and its start voltage, and adds to them the cell voltages,
 * standby time, charge times and cold or ready figures. AnalyseBankDesign runs these steps in
 * order: the checks come first because later formulas divide by the checked values, and the bank
 * and start voltage are set before the helpers that read them from the design. A failure at any
 * step returns a fresh design holding only the problem. The cold and ready figures need a load, so
 * they are added only when one is given.
 */
#include "engine/bank_design.h"

#include <algorithm>
#include <cmath>

namespace cap {
namespace {

constexpr double kReadyTolerance = 1e-9; // relative, on the ready voltage
// Normally about 30 halvings reach the tolerance. The cap matters with a cut-off of 0 V if every
// middle passes: high - low then stays equal to high and never meets a relative limit.
constexpr int kMaxBisections = 200;

bool ToleranceInRange(double percent) {
    // 100 % is excluded: at minus 100 % the smallest cell would have no capacitance left.
    return percent >= 0 && percent < 100;
}

// NaN fails every range test here, as a non-number must.
BankProblem CheckSpreads(const BankOptions& options) {
    if (!ToleranceInRange(options.tolerance.minusPercent) ||
        !ToleranceInRange(options.tolerance.plusPercent)) {
        return BankProblem::ToleranceOutOfRange;
    }
    if (options.leakage && !(options.leakage->min >= 0 && options.leakage->max >= 0)) {
        return BankProblem::NegativeLeakage;
    }
    // NaN was turned away above, so this compares real numbers. It also keeps the leakage spread
    // from going negative in the cell formulas.
    if (options.leakage && options.leakage->min > options.leakage->max) {
        return BankProblem::LeakageMinAboveMax;
    }
    return BankProblem::None;
}

BankProblem CheckBalancing(const Balancing& balancing) {
    if (balancing.kind == BalancingKind::Resistor && !(balancing.resistance > 0)) {
        return BankProblem::ResistanceNotPositive;
    }
    if (balancing.kind == BalancingKind::Active && !(balancing.accuracy >= 0)) {
        return BankProblem::NegativeAccuracy;
    }
    // Checked for every kind of balancing, though only the active kind adds this current to the
    // leakage.
    if (!(balancing.quiescentCurrent >= 0)) {
        return BankProblem::NegativeBalancerCurrent;
    }
    return BankProblem::None;
}

BankProblem CheckCharger(const Charger& charger) {
    if (!(charger.current > 0)) {
        return BankProblem::ChargeCurrentNotPositive;
    }
    if (charger.powerLimit && !(*charger.powerLimit > 0)) {
        return BankProblem::ChargePowerNotPositive;
    }
    if (!(charger.efficiencyPercent > 0 && charger.efficiencyPercent <= 100)) {
        return BankProblem::ChargeEfficiencyOutOfRange;
    }
    // At 0 the constant-voltage phase would have to close its gap completely, which takes for
    // ever; at 100 its target would be 0 V.
    if (!(charger.withinPercent > 0 && charger.withinPercent < 100)) {
        return BankProblem::ChargeWithinOutOfRange;
    }
    return BankProblem::None;
}

// The bank as it is at the coldest ambient.
HoldupBank ColdBank(HoldupBank bank, const ColdFactors& cold) {
    // Works on its own copy, so the caller's bank stays as it was. Bank and cell figures are
    // scaled together to stay consistent: factors of 0.9 and 2 turn 10 F and 30 mΩ into 9 F and 60
    // mΩ.
    bank.capacitance *= cold.capacitance;
    bank.cellCapacitance *= cold.capacitance;
    bank.esr *= cold.esr;
    bank.cellEsr *= cold.esr;
    return bank;
}

// Input power, cut-off and current limit stay those of the original analysis; only the bank and
// the start voltage vary between calls.
Discharge HoldupOf(const HoldupBank& bank, const HoldupResult& holdup, double start,
                   const HoldupOptions& options) {
    return ConstantPowerDischarge(bank.capacitance, bank.esr, holdup.inputPower, start,
                                  holdup.cutoffVoltage, options.currentLimit);
}

// The lowest start from which the bank holds the load for the required time, by bisection
// between the cut-off and the float voltage: the hold-up only grows with the start.
std::optional<double> ReadyVoltage(const HoldupBank& bank, const HoldupResult& holdup,
                                   const HoldupOptions& options, double requiredTime) {
    const auto meets = [&](double start) {
        const Discharge discharge = HoldupOf(bank, holdup, start, options);
        // A discharge that ends with None counts as a miss, whatever its time says.
        return discharge.end != HoldupEnd::None && discharge.time >= requiredTime;
    };
    double high = holdup.startVoltage;
    // If even the full start voltage falls short, no lower one can do, so there is no ready
    // voltage.
    if (!meets(high)) {
        return std::nullopt;
    }
    double low = holdup.cutoffVoltage;
    for (int i = 0; i < kMaxBisections && high - low > kReadyTolerance * high; ++i) {
        const double middle = low + (high - low) / 2;
        (meets(middle) ? high : low) = middle;
    }
    // high has passed meets() at every stage, while low may not have, so returning high errs on
    // the side that holds the load.
    return high;
}

// Reads the bank and start voltage from the design, so both must be set before the call.
void AddCellVoltages(BankDesign& design, const BankOptions& options) {
    const HoldupBank& bank = design.bank;
    const double bus = design.startVoltage;
    design.cellChargeVoltage = ChargeCellVoltage(bus, bank.series, options.tolerance);
    design.cellSteadyVoltage =
        SteadyCellVoltage(bus, bank.series, options.leakage, options.balancing);
    design.balancingResistorMax =
        BalancingResistorMax(bus, bank.series, bank.cellRatedVoltage, options.leakage);
    if (options.balancing.kind == BalancingKind::Resistor) {
        // Each parallel string carries its own chain of resistors: 2 strings of 4 cells with 250 Ω
        // each on 10 V lose 2 * 100 / 1000 = 0.2 W.
        design.balancingLoss =
            bank.parallel * bus * bus / (bank.series * options.balancing.resistance);
    }
}

BankProblem AddStandby(BankDesign& design, const BankOptions& options) {
    if (!options.standbyTo) {
        return BankProblem::None;
    }
    const double from = options.standbyFrom.value_or(design.startVoltage);
    if (!(*options.standbyTo >= 0)) {
        return BankProblem::NegativeStandbyTarget;
    }
    // A target equal to the start is refused too, as is a start that is not a number.
    if (!(*options.standbyTo < from)) {
        return BankProblem::StandbyTargetNotBelowStart;
    }
    const Balancing& balancing = options.balancing;
    const bool resistors = balancing.kind == BalancingKind::Resistor;
    // The highest leakage gives the shortest, cautious time. An active balancer's own current
    // drains the cell in the same way, so it is added.
    const double leakage =
        (options.leakage ? options.leakage->max : 0) +
        (balancing.kind == BalancingKind::Active ? balancing.quiescentCurrent : 0);
    // A resistance of 0 selects StandbyTime's straight-line fall; if the leakage is 0 as well, the
    // time is infinite.
    design.standbyTime =
        StandbyTime(design.bank.cellCapacitance, design.bank.series,
                    resistors ? balancing.resistance : 0, leakage, from, *options.standbyTo);
    return BankProblem::None;
}

void AddLoadCorners(BankDesign& design, const BankOptions& options, const HoldupInputs& inputs,
                    const HoldupResult& holdup) {
    const HoldupOptions& load = inputs.options;
    const HoldupBank cold = ColdBank(holdup.bank, options.cold);
    const HoldupBank coldAged = ColdBank(holdup.endOfLifeBank, options.cold);
    design.coldBeginOfLife = HoldupOf(cold, holdup, holdup.startVoltage, load);
    design.coldEndOfLife = HoldupOf(coldAged, holdup, holdup.startVoltage, load);
    if (!load.requiredTime) {
        return;
    }
    // Set before the search, so a design with this flag but no ready voltage means that the
    // required time cannot be met.
    design.readyAsked = true;
    const std::optional<double> aged =
        ReadyVoltage(holdup.endOfLifeBank, holdup, load, *load.requiredTime);
    const std::optional<double> coldAgedReady =
        ReadyVoltage(coldAged, holdup, load, *load.requiredTime);
    if (!aged || !coldAgedReady) {
        return;
    }
    // Hold-up grows with the start voltage, so the higher of the two serves both the warm and the
    // cold aged bank. Neither is sure to be the higher, since the cold factors need only be
    // positive.
    design.readyVoltage = std::max(*aged, *coldAgedReady);
    if (options.charger) {
        // The new bank, the largest capacitance, charges slowest: the conservative figure.
        design.readyTime =
            ChargeFromEmpty(design.bank.capacitance, design.bank.esr, design.startVoltage,
                            *options.charger, design.readyVoltage)
                .total();
    }
}

BankDesign Failed(BankProblem problem, HoldupProblem holdup = HoldupProblem::None) {
    BankDesign design;
    design.problem = problem;
    design.holdupProblem = holdup;
    return design;
}

} // namespace

BankProblem CheckBankOptions(const BankOptions& options) {
    // Both checks run before the loop starts; the order of the list decides which problem is
    // reported when both find one.
    for (const BankProblem problem : {CheckSpreads(options), CheckBalancing(options.balancing)}) {
        if (problem != BankProblem::None) {
            return problem;
        }
    }
    if (options.surgeVoltage && !(*options.surgeVoltage > 0)) {
        return BankProblem::SurgeNotPositive;
    }
    if (options.charger) {
        const BankProblem charger = CheckCharger(*options.charger);
        if (charger != BankProblem::None) {
            return charger;
        }
    }
    if (!(options.cold.esr > 0 && options.cold.capacitance > 0)) {
        return BankProblem::ColdFactorNotPositive;
    }
    return BankProblem::None;
}

BankDesign AnalyseBankDesign(const HoldupInputs& inputs, const BankOptions& options,
                             BankLoad load) {
    const BankProblem problem = CheckBankOptions(options);
    if (problem != BankProblem::None) {
        return Failed(problem);
    }
    HoldupResult holdup;
    if (load == BankLoad::Given) {
        holdup = AnalyseHoldup(inputs);
    } else {
        // Without a load there is no hold-up to analyse: only the bank is formed, and the ageing
        // options are checked if that worked. The result goes into the same structure, so the
        // steps below serve both cases.
        const FormedBank formed = FormBank(inputs.window);
        holdup.problem = formed.problem != HoldupProblem::None ? formed.problem
                                                               : CheckAgeingOptions(inputs.options);
        holdup.bank = formed.bank;
        holdup.startVoltage = inputs.options.startVoltage.value_or(formed.bank.startVoltage);
        if (holdup.problem == HoldupProblem::None && holdup.startVoltage < 0) {
            holdup.problem = HoldupProblem::NegativeVoltage;
        }
    }
    if (holdup.problem != HoldupProblem::None) {
        return Failed(BankProblem::Holdup, holdup.problem);
    }
    BankDesign design;
    design.bank = holdup.bank;
    design.startVoltage = holdup.startVoltage;
    AddCellVoltages(design, options);
    const BankProblem standby = AddStandby(design, options);
    if (standby != BankProblem::None) {
        return Failed(standby);
    }
    if (options.charger) {
        // With no stop voltage given, the charge runs until it is within the charger's share of
        // the float voltage, here the start voltage.
        design.charge = ChargeFromEmpty(design.bank.capacitance, design.bank.esr,
                                        design.startVoltage, *options.charger);
    }
    if (load == BankLoad::Given) {
        AddLoadCorners(design, options, inputs, holdup);
    }
    return design;
}

} // namespace cap
