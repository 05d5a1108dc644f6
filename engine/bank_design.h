#pragma once
// Bank design: whether a string of cells is safe and when it is ready. The worst cell's
// voltage on charging (capacitance tolerance) and in steady state (leakage and balancing),
// the standby time on self-discharge, the time a charger takes, the start voltage from which
// the aged bank still holds the load, and the hold-up at the coldest ambient.
//
//   HoldupInputs (bank, load, end of life) + BankOptions -> AnalyseBankDesign -> BankDesign
//   -> BankResultRows() (bank_results.h) -> capcalc-cli bank

#include "engine/holdup_analysis.h"

#include <optional>

namespace cap {

// The capacitance spread of the cells: −minus/+plus percent of the rated capacitance.
struct CapacitanceTolerance {
    double minusPercent = 0;
    double plusPercent = 0;
};

// Every cell leaks between min and max, in A.
struct CellLeakage {
    double max = 0;
    double min = 0;
};

enum class BalancingKind {
    None,
    Resistor, // the same resistor across every cell
    Active,   // a balancer that holds each cell within its accuracy of the mean
};

struct Balancing {
    BalancingKind kind = BalancingKind::None;
    double resistance = 0;       // ohm, for Resistor
    double accuracy = 0;         // V, for Active
    double quiescentCurrent = 0; // A per cell that an active balancer draws
};

// A charger of a current limit and, optionally, an input power limit at an efficiency. It
// charges until the terminal reaches the float voltage (the bank's start voltage), then holds
// that voltage until the internal voltage is within `withinPercent` of it.
struct Charger {
    double current = 0;               // A
    std::optional<double> powerLimit; // W, drawn from the input
    double efficiencyPercent = 100;
    double withinPercent = 1;
};

// ESR and capacitance factors at the coldest ambient, from the datasheet's curves.
struct ColdFactors {
    double esr = 1;
    double capacitance = 1;
};

struct BankOptions {
    CapacitanceTolerance tolerance;
    std::optional<CellLeakage> leakage;
    Balancing balancing;
    std::optional<double> surgeVoltage; // V per cell, a limit for the charging transient
    std::optional<double> standbyFrom;  // V, the bank's; default the start voltage
    std::optional<double> standbyTo;    // V, the bank's
    std::optional<Charger> charger;
    ColdFactors cold;
};

enum class BankProblem {
    None,
    Holdup,              // the bank or the hold-up options have a HoldupProblem
    ToleranceOutOfRange, // a tolerance below 0 or of 100 % or more
    NegativeLeakage,
    LeakageMinAboveMax,
    ResistanceNotPositive,
    NegativeAccuracy,
    NegativeBalancerCurrent,
    SurgeNotPositive,
    StandbyTargetNotBelowStart,
    NegativeStandbyTarget,
    ChargeCurrentNotPositive,
    ChargePowerNotPositive,
    ChargeEfficiencyOutOfRange, // outside (0, 100]
    ChargeWithinOutOfRange,     // outside (0, 100)
    ColdFactorNotPositive,
};

// The three phases of a charge from empty, in s, and the energy drawn from the input.
struct ChargeTimes {
    double constantCurrent = 0;
    double constantPower = 0;
    double constantVoltage = 0;
    double energy = 0; // J, from the charger's input
    double total() const { return constantCurrent + constantPower + constantVoltage; }
};

struct BankDesign {
    BankProblem problem = BankProblem::None;
    HoldupProblem holdupProblem = HoldupProblem::None; // with BankProblem::Holdup
    HoldupBank bank;
    double startVoltage = 0;                 // V, the bus voltage the bank floats at
    double cellChargeVoltage = 0;            // V, the smallest cell's on charging from empty
    std::optional<double> cellSteadyVoltage; // V; none where leakage with no balancing has no bound
    std::optional<double> balancingResistorMax; // ohm; none where none is needed or none helps
    std::optional<double> balancingLoss;        // W, the resistors' drain in the whole bank
    std::optional<double> standbyTime;          // s; infinite where nothing drains the bank
    std::optional<ChargeTimes> charge;
    std::optional<double> readyVoltage;       // V, internal; none where the bus voltage fails
    std::optional<double> readyTime;          // s, from empty with the charger
    bool readyAsked = false;                  // a load, a required time and a charger given
    std::optional<Discharge> coldBeginOfLife; // with a load
    std::optional<Discharge> coldEndOfLife;
};

// The options' own problem, or None: their spreads, balancing, surge, charger, cold factors.
BankProblem CheckBankOptions(const BankOptions& options);

// Whether the hold-up options' load is given: without one the ready voltage and the cold
// corner have no answer, and the load's options are not checked.
enum class BankLoad { Given, None };

BankDesign AnalyseBankDesign(const HoldupInputs& inputs, const BankOptions& options,
                             BankLoad load = BankLoad::Given);

// V_bus / (1 + (S − 1)·C_min/C_max): the smallest cell of a string charged from empty
// among cells of the largest capacitance.
double ChargeCellVoltage(double busVoltage, double series, const CapacitanceTolerance& tolerance);

// The highest cell's steady voltage, the cell that leaks least among cells that leak most:
// resistors V/S + R·(S − 1)/S·(I_max − I_min); an active balancer V/S + m; none without
// balancing where S >= 2 and the leakage spreads.
std::optional<double> SteadyCellVoltage(double busVoltage, double series,
                                        const std::optional<CellLeakage>& leakage,
                                        const Balancing& balancing);

// (S·Vr − V)/((S − 1)·(I_max − I_min)); none where no resistor is needed (S = 1 or no spread)
// or none would do (V/S above Vr).
std::optional<double> BalancingResistorMax(double busVoltage, double series,
                                           double cellRatedVoltage,
                                           const std::optional<CellLeakage>& leakage);

// The self-discharge from v1 to v2 (the bank's voltages), every cell leaking `leakage` A and
// drained by resistor r (0 for none): C·r·ln((v1 + S·r·I)/(v2 + S·r·I)), or C·(v1 − v2)/(S·I)
// without resistors; infinite where nothing drains.
double StandbyTime(double cellCapacitance, double series, double resistance, double leakage,
                   double v1, double v2);

// The charger into a bank of capacitance C and ESR R from empty to the float voltage:
// constant current, then constant power where the input power limit binds, then constant
// voltage. `upTo` stops at that internal voltage instead, where it is reached first.
ChargeTimes ChargeFromEmpty(double capacitance, double esr, double floatVoltage,
                            const Charger& charger, std::optional<double> upTo = std::nullopt);

} // namespace cap
