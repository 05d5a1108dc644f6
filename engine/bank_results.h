#pragma once
// The bank design's results as one table: the key the command line prints, the caption a
// window and a report show, the unit and how the value is read from a BankDesign. A new
// result is one row here.

#include "engine/bank_design.h"
#include "engine/translatable_text.h"

#include <span>
#include <string_view>

namespace cap {

inline constexpr const char* kBankContext = "FormBank";

enum class BankValueKind {
    Quantity, // a number with the row's unit
    Count,    // a whole number without unit
    Flag,     // yes or no
    End,      // how a discharge ends
};

struct BankValue {
    bool asked = true;  // false: the option that gives the row was not given
    bool answer = true; // false: asked, but there is no number (or it is out of range)
    double number = 0;
    bool flag = false;
    HoldupEnd end = HoldupEnd::None;
};

struct BankResultRow {
    std::string_view key;
    const char* caption; // source text in kBankContext
    const char* unit;    // "" for none
    BankValueKind kind;
    BankValue (*read)(const BankDesign& design, const BankOptions& options);
};

// In the command line's order; only for a design without a problem.
std::span<const BankResultRow> BankResultRows();

// The worst cell's voltage, the larger of charging and steady state; none without a bound.
std::optional<double> WorstCellVoltage(const BankDesign& design);

} // namespace cap
