#pragma once
// The main window's calculation as one pure function from typed inputs to typed results:
// the module composition, the charge and discharge times and the estimated life.
//
//   field texts -> ReadMainInputs -> MainInputs -> CalculateMain -> MainResults
//   -> WriteMainResults -> field texts            (recalculation.h runs the three)
//
// Each step reads the results of the steps before it as their fields show them, rounded to
// the field's form; the named steps below are those readings, so the results are those of
// the texts the window shows.

#include "engine/cap_units.h"
#include "engine/field_store.h"

#include <optional>
#include <string_view>

namespace cap {

inline constexpr std::string_view kModuleEsrPattern = "#0.00000";
inline constexpr std::string_view kLifeHoursPattern = "#0.00";
inline constexpr std::string_view kLifeYearsPattern = "#0.0";

// A count as its field shows it: whole numbers below 10^15 come back unchanged.
double ShownCount(double count);
// A value as a field of the fixed-decimals pattern shows it.
double ShownFixed(double value, std::string_view pattern);

struct MainInputs {
    bool singleCell = false;       // Option1(0); module mode otherwise, also while none is chosen
    const CapUnit* unit = nullptr; // none chosen: no times
    double cellCapacitance = 0;    // in the unit
    double cellVoltage = 0;        // V
    double cellEsr = 0;            // Ω
    double moduleCapacitance = 0;  // in the unit
    double moduleVoltage = 0;      // V
    double chargeCurrent = 0;      // A
    double minimumVoltage = 0;     // V
    double dischargeCurrent = 0;   // A
    double ratedRipple = 0;        // A
    double actualRipple = 0;       // A
    double ratedTemperature = 0;   // ℃
    double ambientTemperature = 0; // ℃
    double baseLife = 0;           // h
};

struct ModuleComposition {
    double series = 0;   // cells in series
    double parallel = 0; // strings in parallel, from the series count as shown
    double esr = 0;      // Ω, from both counts as shown
};

struct MainTimes {
    double charge = 0;        // s
    double discharge = 0;     // s
    std::string_view pattern; // the unit's form of both times
};

struct MainResults {
    // The values the time formulas read: the cell's, or the module totals with the module
    // ESR as shown.
    CalcInputs working;
    std::optional<ModuleComposition> module; // module mode only
    std::optional<MainTimes> times;          // with a unit chosen only
    double lifeHours = 0;
    double lifeYears = 0; // from the hours as shown
};

MainResults CalculateMain(const MainInputs& inputs);

// The numbers the fields hold, each read once; the unit and the mode as the store has them.
MainInputs ReadMainInputs(const FieldStore& fields, const CapUnit* unit);

// Writes every result field the results have, in the order the pass always wrote them: the
// module composition, the times, the life.
void WriteMainResults(const MainResults& results, FieldStore& fields);

} // namespace cap
