/*
 * Turns a finished hold-up analysis into rows ready to show. HoldupResultRows hands out the
 * constant table, and HoldupRowValue runs one row's reader on a result, after refusing a result
 * that has a problem. The readers end in Number, which accepts finite values, or in Because, which
 * gives the reason instead, so a HoldupValue carries an answer or a cause. The tables are constant
 * and the readers touch only the result they are given, so rows can be read in any order.
 */
#include "engine/holdup_results.h"

#include <array>
#include <cmath>

namespace cap {
namespace {

// The other fields keep their defaults, so a value with a reason holds the number 0 and no end.
// Readers have to look at the reason before the number.
HoldupValue Because(HoldupReason reason) {
    HoldupValue value;
    value.reason = reason;
    return value;
}

// A number that overflowed on the way (a start of 1e160 V squared) has no answer to show.
HoldupValue Number(double number) {
    // 1e160 squared would be 1e320, beyond the largest double of about 1.8e308, and so becomes
    // infinity. The test refuses NaN as well.
    if (!std::isfinite(number)) {
        return Because(HoldupReason::OutOfRange);
    }
    HoldupValue value;
    value.number = number;
    return value;
}

// The comparison is strict: a start equal to the cut-off counts as not above it, and so does a NaN
// on either side.
bool StartAboveCutoff(const HoldupResult& r) {
    return r.startVoltage > r.cutoffVoltage;
}

// The caller has worked out the number before this test, so it may mean nothing when the start is
// too low; it is then dropped in favour of the reason.
HoldupValue AboveCutoff(const HoldupResult& r, double number) {
    return StartAboveCutoff(r) ? Number(number) : Because(HoldupReason::StartNotAboveCutoff);
}

// An end of None marks a discharge that does not carry the load. Its time is then not read, and
// the failure gives the reason.
HoldupValue HoldupTime(const Discharge& discharge) {
    return discharge.end == HoldupEnd::None ? Because(ReasonOfFailure(discharge.failure))
                                            : Number(discharge.time);
}

// Refuses in the same cases and with the same reasons as HoldupTime, so a time row and the end row
// after it agree.
HoldupValue EndOf(const Discharge& discharge) {
    if (discharge.end == HoldupEnd::None) {
        return Because(ReasonOfFailure(discharge.failure));
    }
    if (!std::isfinite(discharge.time)) {
        return Because(HoldupReason::OutOfRange);
    }
    HoldupValue value;
    value.end = discharge.end;
    return value;
}

// The ESR is asked before the number, so a bank without one gets NoUpperLimit whatever maxPower
// holds.
HoldupValue MaxPower(const HoldupResult& r) {
    return r.bank.esr > 0 ? Number(r.maxPower) : Because(HoldupReason::NoUpperLimit);
}

// The optional tells two cases apart: empty means that no time was required, while a stored 0
// means that the search found no capacitance. The 0 must be caught before Number, which would show
// it as a valid answer.
HoldupValue CapacitanceNeeded(const HoldupResult& r) {
    if (!r.capacitanceNeeded) {
        return Because(HoldupReason::NoRequiredTime);
    }
    // A start not above the cut-off is the cause itself: more capacitance never lifts it.
    if (r.endOfLife.failure == HoldupFailure::StartNotAboveCutoff) {
        return Because(HoldupReason::StartNotAboveCutoff);
    }
    if (*r.capacitanceNeeded == 0) {
        return Because(HoldupReason::CapacitanceTooLarge);
    }
    return Number(*r.capacitanceNeeded);
}

// Reads the optional as CapacitanceNeeded does: empty for no required time, 0 for no count found.
// Here the voltages themselves decide which reason a 0 gets.
HoldupValue StringsNeeded(const HoldupResult& r) {
    if (!r.stringsNeeded) {
        return Because(HoldupReason::NoRequiredTime);
    }
    // More strings lower the ESR but never lift the start above the cut-off.
    if (*r.stringsNeeded == 0) {
        return Because(StartAboveCutoff(r) ? HoldupReason::TooManyStrings
                                           : HoldupReason::StartNotAboveCutoff);
    }
    return Number(static_cast<double>(*r.stringsNeeded));
}

HoldupValue SelfHeatingRise(const HoldupResult& r) {
    if (!r.selfHeating) {
        return Because(HoldupReason::NoThermalResistance);
    }
    return Number(r.selfHeating->temperatureRise);
}

// A rise without an answer leaves the heated life without one too.
HoldupValue HeatedLife(const HoldupResult& r) {
    if (!r.selfHeating) {
        return Because(HoldupReason::NoThermalResistance);
    }
    if (!std::isfinite(r.selfHeating->temperatureRise)) {
        return Because(HoldupReason::OutOfRange);
    }
    // The two flags are set even where Number has answered OutOfRange for the life, so they can
    // stand beside a reason.
    HoldupValue value = Number(r.selfHeating->life);
    value.overRatedVoltage = r.selfHeating->overRatedVoltage;
    value.overRatedTemperature = r.selfHeating->overRatedTemperature;
    return value;
}

using enum HoldupGroup;
using enum HoldupValueKind;

// The order here is the order of output, and rows of one group stand together. The readers are
// plain functions or lambdas without captures, since only those convert to the row's function
// pointer. An empty caption marks the same quantity in a second unit: 7200 J in the row above
// reads 2 Wh.
constexpr std::array kRows{
    HoldupResultRow{"series", Bank, TranslatableText("FormHoldup", "串联数 S"), "", Count,
                    [](const HoldupResult& r) { return Number(r.bank.series); }},
    HoldupResultRow{"parallel", Bank, TranslatableText("FormHoldup", "并联数 N"), "", Count,
                    [](const HoldupResult& r) { return Number(r.bank.parallel); }},
    HoldupResultRow{"capacitance_F", Bank, TranslatableText("FormHoldup", "电容量 C"), "F",
                    Quantity, [](const HoldupResult& r) { return Number(r.bank.capacitance); }},
    HoldupResultRow{"esr_ohm", Bank, TranslatableText("FormHoldup", "内阻 R"), "Ω", Quantity,
                    [](const HoldupResult& r) { return Number(r.bank.esr); }},
    HoldupResultRow{"start_V", Bank, TranslatableText("FormHoldup", "起始电压（内部）"), "V",
                    Quantity, [](const HoldupResult& r) { return Number(r.startVoltage); }},
    HoldupResultRow{"cutoff_V", Bank, TranslatableText("FormHoldup", "截止电压（端电压）"), "V",
                    Quantity, [](const HoldupResult& r) { return Number(r.cutoffVoltage); }},
    HoldupResultRow{"input_power_W", Bank, TranslatableText("FormHoldup", "电容组输出功率"), "W",
                    Quantity, [](const HoldupResult& r) { return Number(r.inputPower); }},
    HoldupResultRow{"stored_J", Energy, TranslatableText("FormHoldup", "储能"), "J", Quantity,
                    [](const HoldupResult& r) { return Number(r.storedEnergy); }},
    HoldupResultRow{
        "stored_Wh", Energy, "", "Wh", Quantity,
        [](const HoldupResult& r) { return Number(r.storedEnergy / kJoulesPerWattHour); }},
    HoldupResultRow{"usable_J", Energy, TranslatableText("FormHoldup", "可用能量"), "J", Quantity,
                    [](const HoldupResult& r) { return AboveCutoff(r, r.usableEnergy); }},
    HoldupResultRow{
        "usable_Wh", Energy, "", "Wh", Quantity,
        [](const HoldupResult& r) { return AboveCutoff(r, r.usableEnergy / kJoulesPerWattHour); }},
    HoldupResultRow{"max_power_W", Energy, TranslatableText("FormHoldup", "起始时最大输出功率"),
                    "W", Quantity, MaxPower},
    HoldupResultRow{"holdup_s", Holdup, TranslatableText("FormHoldup", "寿命初期备电时间"), "s",
                    Quantity, [](const HoldupResult& r) { return HoldupTime(r.beginOfLife); }},
    HoldupResultRow{"end", Holdup, TranslatableText("FormHoldup", "结束原因"), "", End,
                    [](const HoldupResult& r) { return EndOf(r.beginOfLife); }},
    HoldupResultRow{"holdup_eol_s", Holdup, TranslatableText("FormHoldup", "寿命末期备电时间"), "s",
                    Quantity, [](const HoldupResult& r) { return HoldupTime(r.endOfLife); }},
    HoldupResultRow{"end_eol", Holdup, TranslatableText("FormHoldup", "结束原因"), "", End,
                    [](const HoldupResult& r) { return EndOf(r.endOfLife); }},
    HoldupResultRow{"holdup_ideal_s", Holdup, TranslatableText("FormHoldup", "理想值（只计能量）"),
                    "s", Quantity,
                    [](const HoldupResult& r) { return AboveCutoff(r, r.idealTime); }},
    HoldupResultRow{"capacitance_needed_F", Requirement,
                    TranslatableText("FormHoldup", "寿命初期所需电容量"), "F", Quantity,
                    CapacitanceNeeded},
    HoldupResultRow{"strings_needed", Requirement, TranslatableText("FormHoldup", "所需并联串数"),
                    "", Strings, StringsNeeded},
    HoldupResultRow{"self_heating_K", Heating, TranslatableText("FormHoldup", "单体温升"), "K",
                    Quantity, SelfHeatingRise},
    HoldupResultRow{"life_heated_h", Heating, TranslatableText("FormHoldup", "计入温升的寿命"), "h",
                    Quantity, HeatedLife},
};

// One title per group, in the order in which the groups appear in kRows. A new group needs its
// title here, or HoldupGroupTitleOf answers with empty text for it.
constexpr std::array kGroupTitles{
    HoldupGroupTitle{Bank, TranslatableText("FormHoldup", "电容组")},
    HoldupGroupTitle{Energy, TranslatableText("FormHoldup", "能量")},
    HoldupGroupTitle{Holdup, TranslatableText("FormHoldup", "备电时间")},
    HoldupGroupTitle{Requirement, TranslatableText("FormHoldup", "需求")},
    HoldupGroupTitle{Heating, TranslatableText("FormHoldup", "自发热与寿命")},
};

} // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const HoldupResultRow> HoldupResultRows() {
    return kRows;
}

// The problem is checked once here, ahead of every reader, so the readers need no such test.
// Calling row.read directly would skip it.
HoldupValue HoldupRowValue(const HoldupResultRow& row, const HoldupResult& result) {
    if (result.problem != HoldupProblem::None) {
        return Because(HoldupReason::NotComputed);
    }
    return row.read(result);
}

std::span<const HoldupGroupTitle> HoldupGroupTitles() {
    return kGroupTitles;
}

// A group without a title gives "" and not null, so the result can be used as text without a
// check.
const char* HoldupGroupTitleOf(HoldupGroup group) {
    for (const HoldupGroupTitle& title : kGroupTitles) {
        if (title.group == group) {
            return title.title;
        }
    }
    return "";
}

// The switch has no default label, so a compiler that warns about unhandled enumerators points
// here when a failure is added. PowerAboveMaximum and None both leave the switch and share the
// last return.
HoldupReason ReasonOfFailure(HoldupFailure failure) {
    switch (failure) {
    case HoldupFailure::StartNotAboveCutoff:
        return HoldupReason::StartNotAboveCutoff;
    case HoldupFailure::CurrentAtLimit:
        return HoldupReason::CurrentAtLimit;
    case HoldupFailure::PowerAboveMaximum:
    case HoldupFailure::None:
        break;
    }
    return HoldupReason::PowerAboveMaximum;
}

} // namespace cap
