/*
 * Turns a finished life analysis into displayable values, driven by one table of results.
 * LifeRowValue checks that the result and the profile row exist, then calls the table row's
 * reader, which picks its figure and wraps it through one of the small helpers. Each helper fills
 * a LifeValue with two separate signals: whether the command line prints a key, and why a window
 * would show words instead of a number. LifeRowKey forms the matching key. Nothing is kept between
 * calls.
 */
#include "engine/life_results.h"

#include <array>
#include <cmath>

namespace cap {
namespace {

// For results that do not exist: the key is dropped and the reason kept. The number stays 0 and
// must not be read as a result.
LifeValue NotPrinted(LifeReason reason) {
    LifeValue value;
    value.printed = false;
    value.reason = reason;
    return value;
}

// A life beyond the range of numbers is infinity: it has no number to show.
LifeValue Number(double number) {
    LifeValue value;
    value.number = number;
    // Only the reason changes: printed stays true and the number keeps its infinity, so the
    // command line still has a key to print. NaN takes the same path.
    if (!std::isfinite(number)) {
        value.reason = LifeReason::OutOfRange;
    }
    return value;
}

LifeValue Answer(bool yes) {
    LifeValue value;
    value.yes = yes;
    return value;
}

// The time is printed even where the bank does not carry the load: the command line's
// readers compare it with the hold-up analysis's.
LifeValue HoldupTime(const LifeResult& r, const Discharge HoldupResult::*which) {
    // The pointer to member lets one function serve the new and the end-of-life discharge. An
    // absent hold-up must be caught here, since the next step dereferences it.
    if (!r.holdup) {
        return NotPrinted(LifeReason::NoLoad);
    }
    const Discharge& discharge = (*r.holdup).*which;
    LifeValue value = Number(discharge.time);
    // Set after Number, so that a bank which cannot carry the load reports that reason even if its
    // time was out of range too.
    if (discharge.end == HoldupEnd::None) {
        value.reason = LifeReason::CannotCarry;
    }
    return value;
}

// The analysis counts in hours; the divisor is 1 for the row in hours and kHoursPerYear for the
// one in years. An infinite time stays infinite after the division and so comes out as OutOfRange.
LifeValue MetUntil(const LifeResult& r, double hoursPerUnit) {
    if (!r.requirement) {
        return NotPrinted(LifeReason::NoRequiredTime);
    }
    return Number(r.requirement->metUntil / hoursPerUnit);
}

// Collects the profile rows whose chosen flag is set, counted from 1: flags on indices 0 and 2
// give the list 1, 3. An empty list prints no key.
LifeValue FlaggedRows(const LifeResult& r, bool RowLife::*flag) {
    LifeValue value;
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        if (r.rows[i].*flag) {
            value.rows.push_back(i + 1);
        }
    }
    if (value.rows.empty()) {
        value.printed = false;
        value.reason = LifeReason::NoRowFlagged;
    }
    return value;
}

// The two rating flags travel with the life so that a display can mark the figure without going
// back to the result. The index is not tested here; LifeRowValue has done so.
LifeValue RowLifeOf(const LifeResult& r, std::size_t row) {
    LifeValue value = Number(r.rows[row].life);
    value.overRatedVoltage = r.rows[row].overRatedVoltage;
    value.overRatedTemperature = r.rows[row].overRatedTemperature;
    return value;
}

using enum LifeRowScope;
using enum LifeValueKind;
using I = const LifeInputs&;
using R = const LifeResult&;
using N = std::size_t;

// The order here is the order of the command line's output. The key "life_h" stands twice on
// purpose: the scopes differ, and LifeRowKey sets a row number before the first, giving
// "row1_life_h" beside the plain "life_h". The readers capture nothing, which lets them convert to
// the plain function pointer of LifeResultRow, and they leave unnamed the parameters they do not
// use.
const std::array kRows{
    LifeResultRow{"rows", Combined, TranslatableText("FormLife", "行数"), "", Count, true,
                  [](I, R r, N) { return Number(static_cast<double>(r.rows.size())); }},
    LifeResultRow{"cell_temp_C", EachProfileRow, TranslatableText("FormLife", "单体温度"), "°C",
                  Quantity, true, [](I, R r, N i) { return Number(r.rows[i].cellTemperature); }},
    LifeResultRow{"cell_temp_eol_C", EachProfileRow,
                  TranslatableText("FormLife", "寿命末期单体温度"), "°C", Quantity, true,
                  [](I, R r, N i) { return Number(r.rows[i].cellTemperatureEndOfLife); }},
    LifeResultRow{"life_h", EachProfileRow, TranslatableText("FormLife", "寿命"), "h", Quantity,
                  true, [](I, R r, N i) { return RowLifeOf(r, i); }},
    LifeResultRow{"life_h", Combined, TranslatableText("FormLife", "综合寿命"), "h", Quantity, true,
                  [](I, R r, N) { return Number(r.life); }},
    LifeResultRow{"life_years", Combined, TranslatableText("FormLife", "综合寿命（年）"),
                  TranslatableText("FormLife", "年"), Years, true,
                  [](I, R r, N) { return Number(r.years()); }},
    LifeResultRow{"used_per_year_pct", Combined, TranslatableText("FormLife", "每年消耗的寿命"),
                  "%", Quantity, true, [](I, R r, N) { return Number(r.usedPerYear * 100); }},
    LifeResultRow{"holdup_new_s", Combined, TranslatableText("FormLife", "新电容组备电时间"), "s",
                  Quantity, true,
                  [](I, R r, N) { return HoldupTime(r, &HoldupResult::beginOfLife); }},
    LifeResultRow{"holdup_end_s", Combined, TranslatableText("FormLife", "寿命末期备电时间"), "s",
                  Quantity, true,
                  [](I, R r, N) { return HoldupTime(r, &HoldupResult::endOfLife); }},
    LifeResultRow{"requirement_met_until_h", Combined,
                  TranslatableText("FormLife", "满足备电要求直至"), "h", Quantity, true,
                  [](I, R r, N) { return MetUntil(r, 1); }},
    LifeResultRow{"requirement_met_until_years", Combined, "", TranslatableText("FormLife", "年"),
                  Years, true, [](I, R r, N) { return MetUntil(r, kHoursPerYear); }},
    LifeResultRow{"requirement_met_through_life", Combined,
                  TranslatableText("FormLife", "整个寿命期内满足"), "", YesNo, true,
                  [](I, R r, N) {
                      if (!r.requirement) {
                          return NotPrinted(LifeReason::NoRequiredTime);
                      }
                      return Answer(r.requirement->metThroughLife);
                  }},
    // The requirement beside its verdict, for the command line's readers; the window and the
    // report show it among the inputs, in years.
    LifeResultRow{"service_life_h", Combined, TranslatableText("FormLife", "所需使用寿命"), "h",
                  Quantity, false,
                  [](I in, R r, N) {
                      // Both are tested because the verdict comes from the result and the hours
                      // from the inputs; the dereference below needs the second.
                      if (!r.serviceLifeMet || !in.requiredServiceLife) {
                          return NotPrinted(LifeReason::NoServiceLife);
                      }
                      return Number(*in.requiredServiceLife);
                  }},
    LifeResultRow{"service_life_met", Combined, TranslatableText("FormLife", "满足所需使用寿命"),
                  "", YesNo, true,
                  [](I, R r, N) {
                      if (!r.serviceLifeMet) {
                          return NotPrinted(LifeReason::NoServiceLife);
                      }
                      return Answer(*r.serviceLifeMet);
                  }},
    LifeResultRow{"over_rated_rows", Combined, TranslatableText("FormLife", "高于额定电压的行"), "",
                  RowList, true,
                  [](I, R r, N) { return FlaggedRows(r, &RowLife::overRatedVoltage); }},
    LifeResultRow{"over_temperature_rows", Combined,
                  TranslatableText("FormLife", "寿命末期高于额定温度的行"), "", RowList, true,
                  [](I, R r, N) { return FlaggedRows(r, &RowLife::overRatedTemperature); }},
};

} // namespace

std::span<const LifeResultRow> LifeResultRows() {
    return kRows;
}

// Callers should come through here rather than call read themselves: the bound tested below is
// what allows the per-row readers to index the rows unchecked. For a Combined row the index is not
// tested, as its reader ignores it.
LifeValue LifeRowValue(const LifeResultRow& row, const LifeInputs& inputs, const LifeResult& result,
                       std::size_t profileRow) {
    if (!result.ok() || (row.scope == EachProfileRow && profileRow >= result.rows.size())) {
        return NotPrinted(LifeReason::NotComputed);
    }
    return row.read(inputs, result, profileRow);
}

// An index of 1 with the key "cell_temp_C" gives "row2_cell_temp_C"; a Combined row ignores the
// index.
std::string LifeRowKey(const LifeResultRow& row, std::size_t profileRow) {
    if (row.scope == EachProfileRow) {
        return "row" + std::to_string(profileRow + 1) + "_" + std::string(row.key);
    }
    return std::string(row.key);
}

} // namespace cap
