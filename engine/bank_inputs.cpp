/*
 * Turns a list of optional numbers, in the units the fields show, into BankOptions in amperes,
 * volts and ohms. One table, kInputs, holds each field's texts and range with a setter and getter
 * that convert the unit both ways. DefaultBankDesignInputs parses the table's default texts into
 * such a list and BankOptionsOf runs the setters over it; both go by position, so value i belongs
 * to record i. Leakage and charger are optional parts that appear when one of their setters first
 * runs.
 */
#include "engine/bank_inputs.h"

#include "engine/number_text.h"

#include <array>

namespace cap {
namespace {

constexpr double kMilli = 1e-3;

// Creates the leakage on first use, so that leakage_max and leakage_min can be set in either order
// without one wiping the other. A bound that is not given stays 0: a minimum of 1 mA alone leaves
// max 0 and min 0.001.
CellLeakage& LeakageOf(BankOptions& o) {
    if (!o.leakage) {
        o.leakage = CellLeakage{};
    }
    return *o.leakage;
}

// Four setters share the charger through this. Whichever runs first creates it with current 0, no
// power limit, 100 % efficiency and 1 % for the full criterion, and the others then change their
// own member only.
Charger& ChargerOf(BankOptions& o) {
    if (!o.charger) {
        o.charger = Charger{};
    }
    return *o.charger;
}

// Undoes the setters' v * kMilli, so 0.005 A reads back as 5. It returns an optional so that it
// can stand beside std::nullopt in the getters' conditional expressions.
std::optional<double> InMilli(double value) {
    return value / kMilli;
}

using O = BankOptions;
using Get = std::optional<double> (*)(const O&);
using Set = void (*)(O&, double);

// The two ranges differ at 0: no spread is a valid tolerance, whereas the voltage can't come
// within 0 % of the float voltage in a finite time.
constexpr InputRange kTolerance{0, false, 100, true};
constexpr InputRange kWithin{0, true, 100, true};

// A field of the window; the command line reads the bank's options in pairs of its own.
constexpr BankInput Input(std::string_view key, std::string_view fileKey, bool stringLimit,
                          const char* caption, const char* unit, const char* defaultText,
                          InputRange range, Set set, Get get) {
    // The values are matched to the members by position, the inner braces filling the InputRecord
    // base, so their order must follow its declaration. The flag after the nullptr is true for a
    // field whose default text is empty.
    return {{key,
             fileKey,
             caption,
             unit,
             defaultText,
             nullptr,
             *defaultText == '\0',
             false,
             range,
             set,
             get,
             {},
             {},
             {}},
            stringLimit};
}

// The balancing's value (resistor or accuracy) stands first: the kind chosen decides which.
const std::array kInputs{
    Input(
        "balancing_value", "bank_design.balancing_value", true,
        TranslatableText("FormBank", "均衡电阻 / 精度"), "Ω / mV", "", kNotNegativeValue,
        [](O& o, double v) {
            // The setter doesn't look at the kind, so the number goes to both members: 100 becomes
            // 100 ohm and 0.1 V, and the kind tells which one counts.
            o.balancing.resistance = v;
            o.balancing.accuracy = v * kMilli;
        },
        [](const O& o) {
            // Without balancing the resistance is returned, which holds the number just as it was
            // entered.
            return o.balancing.kind == BalancingKind::Active ? InMilli(o.balancing.accuracy)
                                                             : o.balancing.resistance;
        }),
    Input(
        "balancer_current", "bank_design.balancer_current_mA", false,
        TranslatableText("FormBank", "均衡器静态电流"), "mA", "", kNotNegativeValue,
        [](O& o, double v) { o.balancing.quiescentCurrent = v * kMilli; },
        [](const O& o) { return InMilli(o.balancing.quiescentCurrent); }),
    Input(
        "cap_tolerance_minus", "bank_design.cap_tolerance_minus_pct", true,
        TranslatableText("FormBank", "容量偏差下限"), "%", "0", kTolerance,
        [](O& o, double v) { o.tolerance.minusPercent = v; },
        [](const O& o) { return std::optional(o.tolerance.minusPercent); }),
    Input(
        "cap_tolerance_plus", "bank_design.cap_tolerance_plus_pct", true,
        TranslatableText("FormBank", "容量偏差上限"), "%", "20", kTolerance,
        [](O& o, double v) { o.tolerance.plusPercent = v; },
        [](const O& o) { return std::optional(o.tolerance.plusPercent); }),
    Input(
        "leakage_max", "bank_design.leakage_max_mA", true,
        TranslatableText("FormBank", "最大漏电流"), "mA", "", kNotNegativeValue,
        [](O& o, double v) { LeakageOf(o).max = v * kMilli; },
        [](const O& o) { return o.leakage ? InMilli(o.leakage->max) : std::nullopt; }),
    Input(
        "leakage_min", "bank_design.leakage_min_mA", true,
        TranslatableText("FormBank", "最小漏电流"), "mA", "", kNotNegativeValue,
        [](O& o, double v) { LeakageOf(o).min = v * kMilli; },
        [](const O& o) { return o.leakage ? InMilli(o.leakage->min) : std::nullopt; }),
    Input(
        "surge", "bank_design.surge_V", true, TranslatableText("FormBank", "单体浪涌电压"), "V", "",
        kPositiveValue, [](O& o, double v) { o.surgeVoltage = v; },
        [](const O& o) { return o.surgeVoltage; }),
    Input(
        "standby_to", "bank_design.standby_to_V", false,
        TranslatableText("FormBank", "待机终止电压"), "V", "", kNotNegativeValue,
        [](O& o, double v) { o.standbyTo = v; }, [](const O& o) { return o.standbyTo; }),
    Input(
        "charge_current", "bank_design.charge_current_A", false,
        TranslatableText("FormBank", "充电电流"), "A", "", kPositiveValue,
        [](O& o, double v) { ChargerOf(o).current = v; },
        [](const O& o) { return o.charger ? std::optional(o.charger->current) : std::nullopt; }),
    Input(
        "charge_power", "bank_design.charge_power_W", false,
        TranslatableText("FormBank", "充电输入功率上限"), "W", "", kPositiveValue,
        [](O& o, double v) { ChargerOf(o).powerLimit = v; },
        [](const O& o) { return o.charger ? o.charger->powerLimit : std::nullopt; }),
    Input(
        "charge_efficiency", "bank_design.charge_efficiency_pct", false,
        TranslatableText("FormBank", "充电效率"), "%", "100", kPercentValue,
        [](O& o, double v) { ChargerOf(o).efficiencyPercent = v; },
        [](const O& o) {
            // Without a charger the field reads back as empty, not as the 100 % that a new Charger
            // would start with.
            return o.charger ? std::optional(o.charger->efficiencyPercent) : std::nullopt;
        }),
    Input(
        "charge_within", "bank_design.charge_within_pct", false,
        TranslatableText("FormBank", "充满判据"), "%", "1", kWithin,
        [](O& o, double v) { ChargerOf(o).withinPercent = v; },
        [](const O& o) {
            return o.charger ? std::optional(o.charger->withinPercent) : std::nullopt;
        }),
    Input(
        "cold_esr_factor", "bank_design.cold_esr_factor", true,
        TranslatableText("FormBank", "低温 ESR 倍数"), "", "1", kPositiveValue,
        [](O& o, double v) { o.cold.esr = v; },
        [](const O& o) { return std::optional(o.cold.esr); }),
    Input(
        "cold_cap_factor", "bank_design.cold_cap_factor", true,
        TranslatableText("FormBank", "低温容量系数"), "", "1", kPositiveValue,
        [](O& o, double v) { o.cold.capacitance = v; },
        [](const O& o) { return std::optional(o.cold.capacitance); }),
};

// The array must keep kBalancingKinds entries: the span returned below has that fixed extent, and
// another size would not convert to it.
const std::array kBalancing{
    BalancingChoice{BalancingKind::None, "none", TranslatableText("FormBank", "无均衡")},
    BalancingChoice{BalancingKind::Resistor, "resistor", TranslatableText("FormBank", "均衡电阻")},
    BalancingChoice{BalancingKind::Active, "active", TranslatableText("FormBank", "主动均衡")},
};

} // namespace

std::span<const BankInput> BankInputs() {
    return kInputs;
}

std::span<const BalancingChoice, kBalancingKinds> BalancingChoices() {
    return kBalancing;
}

BankDesignInputs DefaultBankDesignInputs() {
    BankDesignInputs inputs;
    for (const BankInput& input : kInputs) {
        // An empty default text still takes a place in the list, as nullopt and not as 0; skipping
        // it would shift each later value to the wrong record.
        inputs.values.push_back(*input.defaultText == '\0'
                                    ? std::nullopt
                                    : std::optional(ParseNumber(input.defaultText)));
    }
    return inputs;
}

BankOptions BankOptionsOf(const BankDesignInputs& inputs) {
    BankOptions options;
    options.balancing.kind = inputs.balancing;
    bool chargeCurrentGiven = false;
    // Both sizes bound the loop: a list that is too short leaves the remaining options as they
    // are, and surplus values are ignored.
    for (std::size_t i = 0; i < kInputs.size() && i < inputs.values.size(); ++i) {
        // An empty field leaves the default of BankOptions in place, not the table's:
        // cap_tolerance_plus starts as 20 in the window, but once emptied it counts as 0.
        if (inputs.values[i]) {
            // The record's range is not checked here; the value goes in as it stands.
            kInputs[i].set(options, *inputs.values[i]);
            chargeCurrentGiven = chargeCurrentGiven || kInputs[i].key == "charge_current";
        }
    }
    // The charger's efficiency and its full criterion have defaults; alone they ask for no
    // charge.
    if (!chargeCurrentGiven) {
        // With the default texts alone, 100 and 1 have already created a charger of current 0,
        // which would otherwise go on into the analysis as a requested charge.
        options.charger.reset();
    }
    return options;
}

} // namespace cap
