/*
 * Defines the columns of a selection's table as pairs of a name and a function that takes the
 * value from a row and its catalogue part. SelectionColumns hands out the one constant table, so
 * whoever walks it gets names and values in the same order. The row and the part must belong
 * together, the part being the one that the row's index points to, since no function here checks
 * it. A value that a row does not have comes out as std::monostate, not as zero.
 */
#include "engine/selection_columns.h"

#include <array>

namespace cap {

namespace {

// Keeps an unknown figure apart from a real 0.
SelectionValue Known(const std::optional<double>& value) {
    if (value) {
        return *value;
    }
    return std::monostate{};
}

// A constant load's figure; none for a row sized for a profile, which has no such load.
SelectionValue OfConstantLoad(const SelectionRow& row, SelectionValue value) {
    // The lowest terminal voltage is set only for a profile, so its presence tells the two kinds
    // of row apart.
    if (row.minTerminalEndOfLife) {
        return std::monostate{};
    }
    return value;
}

// The count is part of the type: more entries than it do not compile, so a new column means
// raising it. The lambdas capture nothing and work from their two arguments alone. The first six
// columns pass on the catalogue's own texts, even for numbers such as the rated voltage, while the
// ESR after them is the row's number in ohms.
constexpr std::array<SelectionColumn, 23> kColumns = {{
    {"capid",
     [](const SelectionRow&, const CataloguePart& p) -> SelectionValue { return p.capid; }},
    {"model",
     [](const SelectionRow&, const CataloguePart& p) -> SelectionValue { return p.model; }},
    {"supplier",
     [](const SelectionRow&, const CataloguePart& p) -> SelectionValue { return p.supplier; }},
    {"cap", [](const SelectionRow&, const CataloguePart& p) -> SelectionValue { return p.cap; }},
    {"unit", [](const SelectionRow&, const CataloguePart& p) -> SelectionValue { return p.unit; }},
    {"rated_V",
     [](const SelectionRow&, const CataloguePart& p) -> SelectionValue { return p.ratedVoltage; }},
    {"esr_ohm",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return r.cellEsr; }},
    {"series",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return r.series; }},
    {"parallel",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return r.parallel; }},
    {"cells",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return r.cells; }},
    {"capacitance_F",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return r.capacitance; }},
    {"bank_esr_ohm",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return r.esr; }},
    {"holdup_s",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue {
         return OfConstantLoad(r, r.holdup);
     }},
    {"holdup_eol_s",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue {
         return OfConstantLoad(r, r.holdupEndOfLife);
     }},
    {"end_eol",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue {
         return OfConstantLoad(r, r.endEndOfLife);
     }},
    {"margin_pct",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue {
         // With 10 s required, 12 s at end of life is a margin of 20.
         return OfConstantLoad(r, r.marginPercent);
     }},
    {"stored_J",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return r.storedEnergy; }},
    {"volume_L",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return Known(r.volume); }},
    {"life_h",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return Known(r.life); }},
    {"cell_worst_V",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue {
         return r.cellWorstVoltage;
     }},
    {"holdup_cold_eol_s",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue {
         // Needs no OfConstantLoad, as the field itself is empty with a profile.
         return Known(r.holdupColdEndOfLife);
     }},
    {"min_terminal_V_eol",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue {
         // Filled in just those rows where the four constant-load columns are empty, as
         // OfConstantLoad tests this same field.
         return Known(r.minTerminalEndOfLife);
     }},
    {"rms_current_A",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue {
         return Known(r.rmsCurrent);
     }},
}};

} // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const SelectionColumn> SelectionColumns() {
    return kColumns;
}

} // namespace cap
