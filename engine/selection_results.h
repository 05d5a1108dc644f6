#pragma once
// The selection's columns as one table: the key the command line's CSV header names, the
// caption the window's table and the report show (with its unit, as the header shows it),
// the kind of value, where the column is shown, and how the value is read from a listed part.
// Each reader writes the value in its own number form.
//
//   SelectParts ─► SelectionRow ─► SelectionColumns() ─┬─► capcalc-cli select (CSV)
//                                                      ├─► the window's table and its copy
//                                                      └─► the report's selection page
//
// A new column is one row here.

#include "engine/selection.h"
#include "engine/translatable_text.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace cap {

// The context of the selection's captions and words in the translation.
inline constexpr const char* kSelectContext = "FormSelect";

// A catalogue text as stored; a count; a number; how the end-of-life discharge ended; or
// nothing (a volume not known, a life without an ambient temperature).
using SelectionValue =
    std::variant<std::string_view, std::int64_t, double, HoldupEnd, std::monostate>;

enum class SelectionColumnKind {
    Text,           // a catalogue text
    Count,          // a whole number
    Number,         // a number, or nothing
    End,            // how the end-of-life discharge ended
    SeriesParallel, // the cells in series and the strings, shown as "6 × 2"; its value the cells
};

struct SelectionColumn {
    std::string_view key; // the CSV header's name
    const char* caption;  // source text in kSelectContext
    SelectionColumnKind kind;
    bool inCsv;
    int windowPlace;  // the window's table's order, from 1; 0: not in the window
    double pageWidth; // its share of the report page's width; 0: not on the page
    SelectionValue (*value)(const SelectionRow& row, const CataloguePart& part);
};

// In the CSV header's order, with the window's own columns among them.
std::span<const SelectionColumn> SelectionColumns();

// The window's columns in their order: the results a choice turns on first after the model,
// then the part's data and the rest of the bank.
std::span<const SelectionColumn* const> SelectionWindowColumns();

} // namespace cap
