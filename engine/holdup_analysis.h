#pragma once
// The hold-up analysis: a bank formed from the main window's values feeds a constant-power
// load through a converter. Begin and end of life, the energy-only figure, the requirement
// for a hold-up time and the cell's self-heating, all from one call.
//
//   main window fields -> ReadMainWindowValues -> HoldupInputs (+ options) -> AnalyseHoldup
//   -> HoldupResult -> SampleHoldupCurves (for the chart)

#include "engine/holdup_bank.h"
#include "engine/holdup_discharge.h"

#include <cstdint>
#include <optional>

namespace cap {

// The analysis's own inputs. An empty voltage follows the main window.
struct HoldupOptions {
    double loadPower = 0; // W, at the converter's output
    double efficiencyPercent = 100;
    std::optional<double> startVoltage;      // V, internal; default the cell or module voltage
    std::optional<double> cutoffVoltage;     // V, terminal; default txtFdv
    std::optional<double> requiredTime;      // s
    double capacitanceLossPercent = 20;      // at end of life
    double esrFactor = 2;                    // at end of life
    std::optional<double> thermalResistance; // °C/W of one cell
    double voltageLifeFactor = 1.3;          // per 0.1 V below the rated cell voltage; 1 for none
};

struct HoldupInputs {
    MainWindowValues window;
    HoldupOptions options;
};

// Why there is no analysis: the main window forms no bank, or an option is out of range.
enum class HoldupProblem {
    None,
    NoUnit,
    NoSeries,
    NoParallel,
    NoCapacitance,
    NegativeEsr,
    PowerNotPositive,
    EfficiencyOutOfRange,      // outside (0, 100]
    NegativeVoltage,           // the start or cut-off voltage, given or followed
    CapacitanceLossOutOfRange, // outside [0, 100)
    EsrFactorBelowOne,
    VoltageFactorBelowOne,
    NegativeThermalResistance,
    NegativeTime,
};

struct SelfHeating {
    double temperatureRise = 0;    // K
    double voltageFactor = 1;      // the life factor for working below the rated voltage
    double life = 0;               // h, at the heated cell temperature
    bool overRatedVoltage = false; // the cell's share of the start voltage is above its rating
};

struct HoldupResult {
    HoldupProblem problem = HoldupProblem::None; // the rest is all 0 unless None
    HoldupBank bank;                             // at begin of life
    HoldupBank endOfLifeBank;
    double startVoltage = 0;  // V, internal
    double cutoffVoltage = 0; // V, terminal
    double inputPower = 0;    // W, at the bank's terminals
    double storedEnergy = 0;  // J
    double usableEnergy = 0;  // J, down to the cut-off; 0 when the start is not above it
    double maxPower = 0;      // W, matched load at the start; infinity when the ESR is 0
    Discharge beginOfLife;
    Discharge endOfLife;
    double idealTime = 0; // s, energy only; 0 when the start is not above the cut-off
    std::optional<double> capacitanceNeeded;   // F at begin of life; with a required time
    std::optional<std::int64_t> stringsNeeded; // 0 when even kMaxStrings do not suffice
    std::optional<SelfHeating> selfHeating;    // with a thermal resistance
};

inline constexpr std::int64_t kMaxStrings = 1'000'000;
inline constexpr double kJoulesPerWattHour = 3600;

HoldupResult AnalyseHoldup(const HoldupInputs& inputs);

// Why the main window's values form no bank, in the analysis's terms.
HoldupProblem HoldupProblemOf(BankProblem problem);

// The options that do not concern the load: end-of-life criteria and thermal data.
HoldupProblem CheckAgeingOptions(const HoldupOptions& options);

// The bank after the fraction `used` of its life: its capacitance falls and its ESR rises in
// proportion, to the end-of-life criteria at used = 1.
HoldupBank AgedBank(const HoldupBank& bank, const HoldupOptions& options, double used);

// The smallest count n >= 1 of strings like the bank's whose bank (C·n/N, R·N/n) holds the
// input power for at least the required time; 0 when kMaxStrings do not.
std::int64_t StringsNeeded(const HoldupBank& bank, double inputPower, double start, double cutoff,
                           double requiredTime);

// The cell's temperature rise at its rms current and the life at the heated temperature,
// with the voltage factor for a cell share start/S of the start voltage.
SelfHeating CellSelfHeating(const MainWindowValues& window, const HoldupBank& bank, double start,
                            double thermalResistance, double voltageLifeFactor);

// What one cell works in: the air around it, the voltage across it, the current through it.
struct CellConditions {
    double ambientTemperature = 0; // °C
    double cellVoltage = 0;        // V
    double rmsCurrent = 0;         // A
};

// CellSelfHeating under given conditions: the main window gives the base life, the rated
// temperature, and with the bank the cell's ESR and rated voltage.
SelfHeating HeatedCellLife(const MainWindowValues& window, const HoldupBank& bank,
                           const CellConditions& conditions, double thermalResistance,
                           double voltageLifeFactor);

} // namespace cap
