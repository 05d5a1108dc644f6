#pragma once
// The life analysis's results as one table: one row per result, with the key the command
// line prints, the caption the window and the report show, the unit and how the value is read
// from the analysis. The rows of each profile row come once in the table and stand for one
// row per profile row wherever they are shown ("row1_life_h", "row2_life_h", …).
//
//   AnalyseLife ─► LifeResult ─► LifeResultRows() ─┬─► capcalc-cli life (key=value)
//                                                   ├─► the window's result pane
//                                                   └─► the report's life page and the copy
//
// A new result is one row here.

#include "engine/holdup_life.h"
#include "engine/translatable_text.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cap {

// The context of the life analysis's captions and words in the translation.
inline constexpr const char* kLifeContext = "FormLife";

// Why a window shows words in place of a number.
enum class LifeReason {
    None,
    NotComputed,    // the analysis has a problem and no result at all
    NoLoad,         // analysed without the hold-up's load
    CannotCarry,    // the bank does not carry the load
    NoRequiredTime, // the hold-up's requirement without a required time
    NoServiceLife,  // no required service life
    NoRowFlagged,   // a list of flagged rows that holds none
    OutOfRange,     // the value lies outside the range of doubles
};

enum class LifeValueKind {
    Quantity, // a number with the row's unit
    Years,    // a number of years, whose unit is a word of the language
    Count,    // a whole number without unit
    YesNo,
    RowList, // the profile rows, from 1, for which a flag holds
};

struct LifeValue {
    bool printed = true; // false: the command line prints no key (its option was not given)
    LifeReason reason = LifeReason::None; // not None: a window shows words, and why
    double number = 0;
    bool yes = false;
    std::vector<std::size_t> rows; // for RowList
    bool overRatedVoltage = false; // a profile row's life above its rated voltage
    bool overRatedTemperature = false;
};

enum class LifeRowScope {
    Combined,       // one value for the whole profile
    EachProfileRow, // one value per profile row
};

struct LifeResultRow {
    std::string_view key; // the command line's key; for EachProfileRow after "row<i>_"
    LifeRowScope scope;
    const char* caption; // source text in kLifeContext; "" for a second unit of the row above
    const char* unit;    // "" for none; a source text in kLifeContext for Years
    LifeValueKind kind;
    bool shown; // false: only the command line prints it (it echoes an input)
    // `row` is the profile row's index for EachProfileRow, else 0.
    LifeValue (*read)(const LifeInputs& inputs, const LifeResult& result, std::size_t row);
};

// In the command line's order.
std::span<const LifeResultRow> LifeResultRows();

// The value of the row, NotComputed (and not printed) where the analysis has a problem.
LifeValue LifeRowValue(const LifeResultRow& row, const LifeInputs& inputs, const LifeResult& result,
                       std::size_t profileRow = 0);

// The key the command line prints: the row's own, or "row<i>_" before it with i from 1.
std::string LifeRowKey(const LifeResultRow& row, std::size_t profileRow = 0);

} // namespace cap
