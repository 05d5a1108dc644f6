#pragma once
// The hold-up analysis: a bank formed from the main window's values feeds a constant-power
// load through a converter. Begin and end of life, the energy-only figure, the requirement
// for a hold-up time and the cell's self-heating, all from one call.
//
//   main window fields -> ReadMainWindowValues -> HoldupInputs (+ options) -> AnalyseHoldup
//   -> HoldupResult -> SampleHoldupCurves (for the chart)

#include "engine/end_of_life.h"
#include "engine/holdup_bank.h"
#include "engine/holdup_discharge.h"
#include "engine/holdup_life_wear.h"

#include <cstdint>
#include <optional>

namespace cap {

// The analysis's own inputs. An empty voltage follows the main window.
struct HoldupOptions {
    double loadPower = 0; // W, at the converter's output
    double efficiencyPercent = 100;
    std::optional<double> startVoltage;  // V, internal; default the cell or module voltage
    std::optional<double> cutoffVoltage; // V, terminal; default txtFdv
    std::optional<double> requiredTime;  // s
    double capacitanceLossPercent = kDefaultCapacitanceLossPercent; // at end of life
    double esrFactor = kDefaultEsrFactor;                           // at end of life
    std::optional<double> thermalResistance;                        // °C/W of one cell
    double voltageLifeFactor =
        kDefaultVoltageLifeFactor;      // per 0.1 V below the rated voltage, its inverse above
    std::optional<double> currentLimit; // A, the converter's input current limit
    Fade fade = Fade::Linear;           // how the bank fades to its end of life
};

struct HoldupInputs {
    MainWindowValues window;
    HoldupOptions options;
};

// Why there is no analysis: HoldupProblem (holdup_bank.h), which forming the bank shares.

struct SelfHeating {
    double temperatureRise = 0;          // K, of the new cell
    double temperatureRiseEndOfLife = 0; // K, of the cell at its end-of-life ESR
    double voltageFactor = 1;            // the life factor for the cell's voltage
    double life = 0;                     // h, with the heating following the ageing ESR
    bool overRatedVoltage = false;     // the cell's share of the start voltage is above its rating
    bool overRatedTemperature = false; // the cell at end of life is above its rated temperature
};

// A value that overflows at extreme inputs (a start of 1e160 V squared) stays infinite or NaN
// here; the result table (holdup_results.h) reads it as a row without an answer.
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
inline constexpr double kMaxCapacitanceScale = 1e6;
inline constexpr double kCapacitanceTolerance = 1e-9; // relative
inline constexpr double kJoulesPerWattHour = 3600;

HoldupResult AnalyseHoldup(const HoldupInputs& inputs);

// The options that do not concern the load: end-of-life criteria and thermal data.
HoldupProblem CheckAgeingOptions(const HoldupOptions& options);
// The converter's efficiency and input current limit.
HoldupProblem CheckConverterOptions(const HoldupOptions& options);

// The bank at wear `used`: its capacitance falls and its ESR rises by the fade of the wear,
// to the end-of-life criteria at used = 1.
HoldupBank AgedBank(const HoldupBank& bank, const HoldupOptions& options, double used);

// What a bank must do: carry the input power from the start voltage (internal) for the
// required time, until the cut-off (terminal) or the current limit.
struct HoldupDemand {
    double inputPower = 0; // W
    double start = 0;      // V
    double cutoff = 0;     // V
    std::optional<double> currentLimit;
    double requiredTime = 0; // s
};

// The smallest count n >= 1 of strings like the bank's whose bank (C·n/N, R·N/n) meets the
// demand; 0 when kMaxStrings do not.
std::int64_t StringsNeeded(const HoldupBank& bank, const HoldupDemand& demand);

// The smallest x, to kCapacitanceTolerance, for which the bank with x times its capacitance
// and 1/x its ESR (more of the same cells in parallel) meets the demand; 0 when
// kMaxCapacitanceScale does not.
double CapacitanceScaleNeeded(const HoldupBank& bank, const HoldupDemand& demand);

// The cell's temperature rise at its rms current and its life, the heating following the
// ageing ESR, with the voltage factor for a cell share start/S of the start voltage.
SelfHeating CellSelfHeating(const MainWindowValues& window, const HoldupBank& bank, double start,
                            const HoldupOptions& options);

// What one cell works in: the air around it, the voltage across it, the current through it.
struct CellConditions {
    double ambientTemperature = 0; // °C
    double cellVoltage = 0;        // V
    double rmsCurrent = 0;         // A
};

// CellSelfHeating under given conditions: the main window gives the base life, the rated
// temperature, and with the bank the cell's ESR and rated voltage.
SelfHeating HeatedCellLife(const MainWindowValues& window, const HoldupBank& bank,
                           const CellConditions& conditions, const HoldupOptions& options);

// The bank's cell as its wear rule sees it; without a thermal resistance, no self-heating.
WearCell WearCellOf(const MainWindowValues& window, const HoldupBank& bank,
                    const HoldupOptions& options);

} // namespace cap
