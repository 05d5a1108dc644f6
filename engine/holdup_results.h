#pragma once
// The hold-up analysis's results as one table: one row per result, with the key the command
// line prints, the caption the window and the report show, the unit and how the value is read
// from a HoldupResult. Each reader keeps its own number form: the command line the shortest
// text that reads back, the window and the report four significant digits.
//
//   AnalyseHoldup ─► HoldupResult ─► HoldupResultRows() ─┬─► capcalc-cli holdup (key=value)
//                                                        ├─► the window's result pane
//                                                        └─► the report's hold-up page
//
// A new result is one row here (and, where it has a reason of its own, one HoldupReason with
// its words beside the other reasons' words).

#include "engine/holdup_analysis.h"
#include "engine/translatable_text.h"

#include <span>
#include <string_view>

namespace cap {

// The context of the hold-up analysis's captions and words in the translation.
inline constexpr const char* kHoldupContext = "FormHoldup";

// Why a row shows no number. Every row that cannot be computed has one of its own.
enum class HoldupReason {
    None,
    NotComputed,         // the analysis has a problem (HoldupProblem) and no result at all
    StartNotAboveCutoff, // the start voltage is not above the cut-off
    PowerAboveMaximum,   // the load needs more than the bank gives at its start
    NoUpperLimit,        // the maximum power of a bank without ESR
    NoRequiredTime,      // the requirement's rows without a required time
    NoThermalResistance, // the self-heating's rows without a thermal resistance
    CurrentAtLimit,      // the converter's input current is at its limit from the start
    CapacitanceTooLarge, // not even kMaxCapacitanceScale times the capacitance holds the time
    TooManyStrings,      // not even kMaxStrings strings hold the required time
    OutOfRange,          // the value lies outside the range of doubles
};

enum class HoldupValueKind {
    Quantity, // a number with the row's unit
    Count,    // a whole number without unit
    Strings,  // a count of parallel strings
    End,      // how a discharge ends
};

struct HoldupValue {
    HoldupReason reason = HoldupReason::None; // not None: no number, and why
    double number = 0;
    HoldupEnd end = HoldupEnd::None;   // for End rows
    bool overRatedVoltage = false;     // the heated life of a cell above its rated voltage
    bool overRatedTemperature = false; // the heated cell above its rated temperature at end of life
};

enum class HoldupGroup { Bank, Energy, Holdup, Requirement, Heating };

struct HoldupResultRow {
    std::string_view key; // the command line's output key
    HoldupGroup group;
    const char* caption; // source text in kHoldupContext; "" for a second unit of the row above
    const char* unit;    // "" for none
    HoldupValueKind kind;
    HoldupValue (*read)(const HoldupResult& result);
};

// In the command line's order. A result with a problem gives NotComputed in every row.
// Why a discharge that does not carry the load has no hold-up time.
HoldupReason ReasonOfFailure(HoldupFailure failure);

std::span<const HoldupResultRow> HoldupResultRows();

// The value of the row, NotComputed where the analysis has a problem.
HoldupValue HoldupRowValue(const HoldupResultRow& row, const HoldupResult& result);

struct HoldupGroupTitle {
    HoldupGroup group;
    const char* title; // source text in kHoldupContext
};

std::span<const HoldupGroupTitle> HoldupGroupTitles();
const char* HoldupGroupTitleOf(HoldupGroup group);

} // namespace cap
