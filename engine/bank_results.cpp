/*
 * Reads a BankDesign and the options behind it into uniform BankValue cells that tell apart a
 * result not asked for, one asked for without a number, and one with an answer. The kRows table
 * pairs each key, caption and unit with a small reader, and the helpers above it settle which of
 * the three cases applies. The worst voltage, margin and over-rated rows all go through
 * WorstCellVoltage, so they agree with each other. No reader looks at the design's problem, so the
 * caller has to check that first.
 */
#include "engine/bank_results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace cap {
namespace {

constexpr double kSecondsPerHour = 3600;

// Here answer keeps its default of true, so a consumer has to test asked before answer.
BankValue NotAsked() {
    BankValue value;
    value.asked = false;
    return value;
}

// An infinite value counts as no answer, for example a standby time where nothing drains the bank.
// The 0 stored then is a filler, not a result.
BankValue Number(std::optional<double> number) {
    BankValue value;
    value.answer = number.has_value() && std::isfinite(*number);
    value.number = value.answer ? *number : 0;
    return value;
}

BankValue Flag(bool flag) {
    BankValue value;
    value.flag = flag;
    return value;
}

// The caller decides whether the row was asked for, since a missing number can't tell: a ready
// voltage that was asked for but doesn't exist must come out as asked without an answer.
BankValue AskedNumber(bool asked, std::optional<double> number) {
    return asked ? Number(number) : NotAsked();
}

// The pointer to member lets the three phases and the energy share one reader. The total is a
// member function, so its row reads it separately.
BankValue ChargePhase(const BankDesign& d, double ChargeTimes::*phase) {
    return d.charge ? Number((*d.charge).*phase) : NotAsked();
}

BankValue HoldupTime(const std::optional<Discharge>& discharge) {
    if (!discharge) {
        return NotAsked();
    }
    // A discharge whose end is None has no hold-up time to report, so its time member is passed
    // over and the row has no answer.
    return Number(discharge->end == HoldupEnd::None ? std::nullopt
                                                    : std::optional<double>(discharge->time));
}

// Unlike HoldupTime, this passes HoldupEnd::None on as an ordinary value with answer still true.
BankValue EndOf(const std::optional<Discharge>& discharge) {
    if (!discharge) {
        return NotAsked();
    }
    BankValue value;
    value.end = discharge->end;
    return value;
}

// Negative once the worst cell is above its rating: 2.7 V rated and 2.8 V worst give -0.1 V.
// Without a bound on the worst voltage there is no margin either.
BankValue Margin(const BankDesign& d) {
    const std::optional<double> worst = WorstCellVoltage(d);
    return Number(worst ? std::optional<double>(d.bank.cellRatedVoltage - *worst) : std::nullopt);
}

BankValue OverRated(const BankDesign& d) {
    const std::optional<double> worst = WorstCellVoltage(d);
    // A voltage without a bound counts as over the rating, so the flag is set even though the
    // worst voltage and the margin have no answer. A cell exactly at its rating is not over.
    return Flag(!worst || *worst > d.bank.cellRatedVoltage);
}

BankValue OverSurge(const BankDesign& d, const BankOptions& o) {
    // Only the charging voltage is compared, because the surge limit applies to the transient and
    // not to the steady state.
    return o.surgeVoltage ? Flag(d.cellChargeVoltage > *o.surgeVoltage) : NotAsked();
}

// Takes the presence of the time itself as the sign that it was asked for. 7200 s gives 2 h, and
// an infinite time stays infinite after the division, so Number reports no answer.
BankValue StandbyHours(const BankDesign& d) {
    return d.standbyTime ? Number(*d.standbyTime / kSecondsPerHour) : NotAsked();
}

BankValue ReadyTime(const BankDesign& d, const BankOptions& o) {
    return AskedNumber(d.readyAsked && o.charger.has_value(), d.readyTime);
}

using K = BankValueKind;
using D = const BankDesign&;
using O = const BankOptions&;

// The rows stand in output order. The lambdas capture nothing, which is what lets them convert to
// the plain function pointer in BankResultRow; whatever a reader needs must come from the design
// or the options.
const std::array kRows{
    BankResultRow{"series", TranslatableText("FormBank", "串联数"), "", K::Count,
                  [](D d, O) { return Number(d.bank.series); }},
    BankResultRow{"parallel", TranslatableText("FormBank", "并联数"), "", K::Count,
                  [](D d, O) { return Number(d.bank.parallel); }},
    BankResultRow{"cell_charge_V", TranslatableText("FormBank", "充电时最高单体电压"), "V",
                  K::Quantity, [](D d, O) { return Number(d.cellChargeVoltage); }},
    BankResultRow{"cell_steady_V", TranslatableText("FormBank", "稳态最高单体电压"), "V",
                  K::Quantity, [](D d, O) { return Number(d.cellSteadyVoltage); }},
    BankResultRow{"cell_worst_V", TranslatableText("FormBank", "最坏单体电压"), "V", K::Quantity,
                  [](D d, O) { return Number(WorstCellVoltage(d)); }},
    BankResultRow{"cell_margin_V", TranslatableText("FormBank", "单体电压余量"), "V", K::Quantity,
                  [](D d, O) { return Margin(d); }},
    BankResultRow{"over_rated", TranslatableText("FormBank", "超过额定电压"), "", K::Flag,
                  [](D d, O) { return OverRated(d); }},
    BankResultRow{"over_surge", TranslatableText("FormBank", "超过浪涌电压"), "", K::Flag,
                  [](D d, O o) { return OverSurge(d, o); }},
    BankResultRow{"balancing_resistor_max_ohm", TranslatableText("FormBank", "均衡电阻上限"), "Ω",
                  K::Quantity, [](D d, O) { return Number(d.balancingResistorMax); }},
    BankResultRow{
        "balancing_loss_W", TranslatableText("FormBank", "均衡电阻损耗"), "W", K::Quantity,
        [](D d, O o) {
            // For the other balancing kinds the row is not asked for, which differs from resistors
            // whose loss has no value.
            return AskedNumber(o.balancing.kind == BalancingKind::Resistor, d.balancingLoss);
        }},
    BankResultRow{"standby_s", TranslatableText("FormBank", "待机时间"), "s", K::Quantity,
                  [](D d, O o) { return AskedNumber(o.standbyTo.has_value(), d.standbyTime); }},
    BankResultRow{"standby_h", TranslatableText("FormBank", "待机时间"), "h", K::Quantity,
                  [](D d, O) { return StandbyHours(d); }},
    BankResultRow{"charge_cc_s", TranslatableText("FormBank", "恒流充电时间"), "s", K::Quantity,
                  [](D d, O) { return ChargePhase(d, &ChargeTimes::constantCurrent); }},
    BankResultRow{"charge_cp_s", TranslatableText("FormBank", "恒功率充电时间"), "s", K::Quantity,
                  [](D d, O) { return ChargePhase(d, &ChargeTimes::constantPower); }},
    BankResultRow{"charge_cv_s", TranslatableText("FormBank", "恒压充电时间"), "s", K::Quantity,
                  [](D d, O) { return ChargePhase(d, &ChargeTimes::constantVoltage); }},
    BankResultRow{"charge_s", TranslatableText("FormBank", "充电时间"), "s", K::Quantity,
                  [](D d, O) { return d.charge ? Number(d.charge->total()) : NotAsked(); }},
    BankResultRow{"charge_energy_J", TranslatableText("FormBank", "充电耗能"), "J", K::Quantity,
                  [](D d, O) { return ChargePhase(d, &ChargeTimes::energy); }},
    BankResultRow{"ready_V", TranslatableText("FormBank", "就绪电压"), "V", K::Quantity,
                  [](D d, O) { return AskedNumber(d.readyAsked, d.readyVoltage); }},
    BankResultRow{"ready_s", TranslatableText("FormBank", "就绪时间"), "s", K::Quantity,
                  [](D d, O o) { return ReadyTime(d, o); }},
    BankResultRow{"holdup_cold_s", TranslatableText("FormBank", "低温备电时间"), "s", K::Quantity,
                  [](D d, O) { return HoldupTime(d.coldBeginOfLife); }},
    BankResultRow{"holdup_cold_eol_s", TranslatableText("FormBank", "低温寿命末期备电时间"), "s",
                  K::Quantity, [](D d, O) { return HoldupTime(d.coldEndOfLife); }},
    BankResultRow{"end_cold_eol", TranslatableText("FormBank", "低温寿命末期结束原因"), "", K::End,
                  [](D d, O) { return EndOf(d.coldEndOfLife); }},
};

} // namespace

std::optional<double> WorstCellVoltage(const BankDesign& design) {
    if (!design.cellSteadyVoltage) {
        // Falling back to the charging voltage here would make a string without a steady-state
        // bound look as if it had one.
        return std::nullopt;
    }
    // Either state can be the worse one: 2.5 V on charging and 2.6 V in steady state give 2.6 V.
    return std::max(design.cellChargeVoltage, *design.cellSteadyVoltage);
}

std::span<const BankResultRow> BankResultRows() {
    return kRows;
}

} // namespace cap
