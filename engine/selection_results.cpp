/*
 * Turns a sized row and its catalogue part into values to show, through one constant table that is
 * read in two orders. The table's own order is the CSV's; the window's is a list of pointers into
 * the same table, sorted by windowPlace. Each column's function picks its value from the row or
 * the part, and some give std::monostate where there is nothing to show, so a reader has to handle
 * that case for numbers and for the end reason.
 */
#include "engine/selection_results.h"

#include <algorithm>
#include <array>
#include <vector>

namespace cap {

namespace {

// An empty optional becomes std::monostate, which keeps an unknown volume apart from a real 0.
SelectionValue Known(const std::optional<double>& value) {
    if (value) {
        return *value;
    }
    return std::monostate{};
}

// A constant load's figure; none for a row sized for a profile, which has no such load.
SelectionValue OfConstantLoad(const SelectionRow& row, SelectionValue value) {
    // RowOf sets this field only when it sizes for a profile, and then returns before it works out
    // the hold-up times, the end reason and the margin. Its presence therefore marks a profile's
    // row; without this test, figures that were never worked out would be shown as results.
    if (row.minTerminalEndOfLife) {
        return std::monostate{};
    }
    return value;
}

using enum SelectionColumnKind;
using R = const SelectionRow&;
using P = const CataloguePart&;
using V = SelectionValue;

// Texts are handed out as views, so the catalogue's texts have to outlive the values. The page
// widths add up to 1 (0.19 + 0.18 + 0.09 + 0.10 + 0.12 + 0.10 + 0.11 + 0.11), so a new column on
// the page has to take its share from the others. The array is constexpr because the check of the
// window's places reads it during the build.
constexpr std::array kColumns{
    SelectionColumn{"capid", TranslatableText("FormSelect", "编号"), Text, true, 18, 0,
                    [](R, P p) -> V { return p.capid; }},
    SelectionColumn{"model", TranslatableText("FormSelect", "型号"), Text, true, 1, 0.19,
                    [](R, P p) -> V { return p.model; }},
    SelectionColumn{"supplier", TranslatableText("FormSelect", "供应商"), Text, true, 7, 0.18,
                    [](R, P p) -> V { return p.supplier; }},
    SelectionColumn{"cap", TranslatableText("FormSelect", "容量"), Text, true, 8, 0,
                    [](R, P p) -> V { return p.cap; }},
    SelectionColumn{"unit", TranslatableText("FormSelect", "单位"), Text, true, 9, 0,
                    [](R, P p) -> V { return p.unit; }},
    SelectionColumn{"rated_V", TranslatableText("FormSelect", "额定电压 V"), Text, true, 10, 0.09,
                    [](R, P p) -> V { return p.ratedVoltage; }},
    SelectionColumn{"esr_ohm", TranslatableText("FormSelect", "单体 ESR Ω"), Number, true, 11, 0,
                    [](R r, P) -> V { return r.cellEsr; }},
    // Series and parallel stand in the window in one column.
    SelectionColumn{"series", TranslatableText("FormSelect", "串联数"), Count, true, 0, 0,
                    [](R r, P) -> V { return r.series; }},
    SelectionColumn{"parallel", TranslatableText("FormSelect", "并联数"), Count, true, 0, 0,
                    [](R r, P) -> V { return r.parallel; }},
    // It sorts by the number of cells, the rank's first criterion.
    SelectionColumn{"series_parallel", TranslatableText("FormSelect", "串×并"), SeriesParallel,
                    false, 2, 0.10, [](R r, P) -> V { return r.cells; }},
    SelectionColumn{"cells", TranslatableText("FormSelect", "单体总数"), Count, true, 12, 0,
                    [](R r, P) -> V { return r.cells; }},
    SelectionColumn{"capacitance_F", TranslatableText("FormSelect", "电容组容量 F"), Number, true,
                    13, 0, [](R r, P) -> V { return r.capacitance; }},
    SelectionColumn{"bank_esr_ohm", TranslatableText("FormSelect", "电容组 ESR Ω"), Number, true,
                    14, 0, [](R r, P) -> V { return r.esr; }},
    SelectionColumn{"holdup_s", TranslatableText("FormSelect", "备电时间 s"), Number, true, 15, 0,
                    [](R r, P) -> V { return OfConstantLoad(r, r.holdup); }},
    SelectionColumn{"holdup_eol_s", TranslatableText("FormSelect", "寿命末期备电时间 s"), Number,
                    true, 3, 0.12,
                    [](R r, P) -> V { return OfConstantLoad(r, r.holdupEndOfLife); }},
    SelectionColumn{"end_eol", TranslatableText("FormSelect", "寿命末期结束原因"), End, true, 16, 0,
                    [](R r, P) -> V { return OfConstantLoad(r, r.endEndOfLife); }},
    SelectionColumn{"margin_pct", TranslatableText("FormSelect", "裕量 %"), Number, true, 4, 0.10,
                    [](R r, P) -> V { return OfConstantLoad(r, r.marginPercent); }},
    SelectionColumn{"stored_J", TranslatableText("FormSelect", "储能 J"), Number, true, 17, 0,
                    [](R r, P) -> V { return r.storedEnergy; }},
    SelectionColumn{"volume_L", TranslatableText("FormSelect", "体积 L"), Number, true, 6, 0.11,
                    [](R r, P) -> V { return Known(r.volume); }},
    SelectionColumn{"life_h", TranslatableText("FormSelect", "寿命 h"), Number, true, 5, 0.11,
                    [](R r, P) -> V { return Known(r.life); }},
    SelectionColumn{"cell_worst_V", TranslatableText("FormSelect", "最高单体电压 V"), Number, true,
                    19, 0, [](R r, P) -> V { return r.cellWorstVoltage; }},
    SelectionColumn{"holdup_cold_eol_s", TranslatableText("FormSelect", "低温寿命末期备电时间 s"),
                    Number, true, 20, 0, [](R r, P) -> V { return Known(r.holdupColdEndOfLife); }},
    SelectionColumn{"min_terminal_V_eol", TranslatableText("FormSelect", "寿命末期最低端电压 V"),
                    Number, true, 21, 0, [](R r, P) -> V { return Known(r.minTerminalEndOfLife); }},
    SelectionColumn{"rms_current_A", TranslatableText("FormSelect", "单体有效值电流 A"), Number,
                    true, 22, 0, [](R r, P) -> V { return Known(r.rmsCurrent); }},
};

// The window's places are 1, 2, … each once, so that every column shown has its place.
constexpr bool WindowPlacesInSequence() {
    // With n columns shown, each place from 1 to n must have exactly one holder, which rules out
    // gaps and duplicates together. Places 1, 2, 4 fail because none holds 3; places 1, 2, 2 fail
    // because 2 has two holders.
    int shown = 0;
    for (const SelectionColumn& column : kColumns) {
        shown += column.windowPlace > 0 ? 1 : 0;
    }
    for (int place = 1; place <= shown; ++place) {
        int holders = 0;
        for (const SelectionColumn& column : kColumns) {
            holders += column.windowPlace == place ? 1 : 0;
        }
        if (holders != 1) {
            return false;
        }
    }
    return true;
}
static_assert(WindowPlacesInSequence(), "each window column needs a place of its own from 1");

// Pointers are sorted rather than columns, so kColumns keeps the CSV's order.
std::vector<const SelectionColumn*> MakeWindowColumns() {
    std::vector<const SelectionColumn*> columns;
    for (const SelectionColumn& column : kColumns) {
        if (column.windowPlace > 0) {
            columns.push_back(&column);
        }
    }
    // std::sort may swap equal elements, but the places all differ, so the order is fixed.
    std::sort(columns.begin(), columns.end(),
              [](const auto* a, const auto* b) { return a->windowPlace < b->windowPlace; });
    return columns;
}

} // namespace

// Every column is in the span, so a CSV writer has to pass over those with inCsv false, such as
// series_parallel.
std::span<const SelectionColumn> SelectionColumns() {
    return kColumns;
}

std::span<const SelectionColumn* const> SelectionWindowColumns() {
    // Built once, on the first call, even if several threads make it together, and kept until the
    // program ends, so the returned span stays valid.
    static const std::vector<const SelectionColumn*> columns = MakeWindowColumns();
    return columns;
}

} // namespace cap
