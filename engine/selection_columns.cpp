/*
 * Maps a ranked row and its catalogue part to typed output values through a constant table of
 * captureless functions. Each entry reads either the part's stored text or the row's computed
 * figures, and optional figures pass through one helper that keeps "unknown" distinct from 0. The
 * functions do not check that row and part belong together, so the caller must pass the part that
 * the row's index names.
 */
#include "engine/selection_columns.h"

#include <array>

namespace cap {

namespace {

// Turns an empty optional into the variant's monostate, so a reader can leave the cell blank
// instead of showing 0.
SelectionValue Known(const std::optional<double>& value) {
    if (value) {
        return *value;
    }
    return std::monostate{};
}

// The size must match the entries: with a larger number the code still compiles, but the spare
// entries hold a null function. Text columns return views into the part's strings, so the part
// must outlive the value. A part with cap "470" and unit "uF" gives those texts unchanged, while
// capacitance_F is the whole bank's number in farads.
constexpr std::array<SelectionColumn, 19> kColumns = {{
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
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return r.holdup; }},
    {"holdup_eol_s",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue {
         return r.holdupEndOfLife;
     }},
    {"end_eol",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return r.endEndOfLife; }},
    {"margin_pct",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return r.marginPercent; }},
    {"stored_J",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return r.storedEnergy; }},
    {"volume_L",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return Known(r.volume); }},
    {"life_h",
     [](const SelectionRow& r, const CataloguePart&) -> SelectionValue { return Known(r.life); }},
}};

} // namespace

// The view covers a constant static array, so it stays valid for the whole run.
std::span<const SelectionColumn> SelectionColumns() {
    return kColumns;
}

} // namespace cap
