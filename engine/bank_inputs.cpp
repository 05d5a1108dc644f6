#include "engine/bank_inputs.h"

#include <array>

namespace cap {
namespace {

constexpr double kMilli = 1e-3;

CellLeakage& LeakageOf(BankOptions& o) {
    if (!o.leakage) {
        o.leakage = CellLeakage{};
    }
    return *o.leakage;
}

Charger& ChargerOf(BankOptions& o) {
    if (!o.charger) {
        o.charger = Charger{};
    }
    return *o.charger;
}

std::optional<double> InMilli(double value) {
    return value / kMilli;
}

using O = BankOptions;
using Get = std::optional<double> (*)(const O&);
using Set = void (*)(O&, double);

constexpr InputRange kTolerance{0, false, 100, true};
constexpr InputRange kWithin{0, true, 100, true};

// A field of the window; the command line reads the bank's options in pairs of its own.
constexpr BankInput Input(std::string_view key, bool stringLimit, const char* caption,
                          const char* unit, const char* defaultText, InputRange range, Set set,
                          Get get) {
    return {{key,
             "",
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
        "balancing_value", true, TranslatableText("FormBank", "均衡电阻 / 精度"), "Ω / mV", "",
        kNotNegativeValue,
        [](O& o, double v) {
            o.balancing.resistance = v;
            o.balancing.accuracy = v * kMilli;
        },
        [](const O& o) {
            return o.balancing.kind == BalancingKind::Active ? InMilli(o.balancing.accuracy)
                                                             : o.balancing.resistance;
        }),
    Input(
        "balancer_current", false, TranslatableText("FormBank", "均衡器静态电流"), "mA", "",
        kNotNegativeValue, [](O& o, double v) { o.balancing.quiescentCurrent = v * kMilli; },
        [](const O& o) { return InMilli(o.balancing.quiescentCurrent); }),
    Input(
        "cap_tolerance_minus", true, TranslatableText("FormBank", "容量偏差下限"), "%", "0",
        kTolerance, [](O& o, double v) { o.tolerance.minusPercent = v; },
        [](const O& o) { return std::optional(o.tolerance.minusPercent); }),
    Input(
        "cap_tolerance_plus", true, TranslatableText("FormBank", "容量偏差上限"), "%", "20",
        kTolerance, [](O& o, double v) { o.tolerance.plusPercent = v; },
        [](const O& o) { return std::optional(o.tolerance.plusPercent); }),
    Input(
        "leakage_max", true, TranslatableText("FormBank", "最大漏电流"), "mA", "",
        kNotNegativeValue, [](O& o, double v) { LeakageOf(o).max = v * kMilli; },
        [](const O& o) { return o.leakage ? InMilli(o.leakage->max) : std::nullopt; }),
    Input(
        "leakage_min", true, TranslatableText("FormBank", "最小漏电流"), "mA", "",
        kNotNegativeValue, [](O& o, double v) { LeakageOf(o).min = v * kMilli; },
        [](const O& o) { return o.leakage ? InMilli(o.leakage->min) : std::nullopt; }),
    Input(
        "surge", true, TranslatableText("FormBank", "单体浪涌电压"), "V", "", kPositiveValue,
        [](O& o, double v) { o.surgeVoltage = v; }, [](const O& o) { return o.surgeVoltage; }),
    Input(
        "standby_to", false, TranslatableText("FormBank", "待机终止电压"), "V", "",
        kNotNegativeValue, [](O& o, double v) { o.standbyTo = v; },
        [](const O& o) { return o.standbyTo; }),
    Input(
        "charge_current", false, TranslatableText("FormBank", "充电电流"), "A", "", kPositiveValue,
        [](O& o, double v) { ChargerOf(o).current = v; },
        [](const O& o) { return o.charger ? std::optional(o.charger->current) : std::nullopt; }),
    Input(
        "charge_power", false, TranslatableText("FormBank", "充电输入功率上限"), "W", "",
        kPositiveValue, [](O& o, double v) { ChargerOf(o).powerLimit = v; },
        [](const O& o) { return o.charger ? o.charger->powerLimit : std::nullopt; }),
    Input(
        "charge_efficiency", false, TranslatableText("FormBank", "充电效率"), "%", "100",
        kPercentValue, [](O& o, double v) { ChargerOf(o).efficiencyPercent = v; },
        [](const O& o) {
            return o.charger ? std::optional(o.charger->efficiencyPercent) : std::nullopt;
        }),
    Input(
        "charge_within", false, TranslatableText("FormBank", "充满判据"), "%", "1", kWithin,
        [](O& o, double v) { ChargerOf(o).withinPercent = v; },
        [](const O& o) {
            return o.charger ? std::optional(o.charger->withinPercent) : std::nullopt;
        }),
    Input(
        "cold_esr_factor", true, TranslatableText("FormBank", "低温 ESR 倍数"), "", "1",
        kPositiveValue, [](O& o, double v) { o.cold.esr = v; },
        [](const O& o) { return std::optional(o.cold.esr); }),
    Input(
        "cold_cap_factor", true, TranslatableText("FormBank", "低温容量系数"), "", "1",
        kPositiveValue, [](O& o, double v) { o.cold.capacitance = v; },
        [](const O& o) { return std::optional(o.cold.capacitance); }),
};

const std::array kBalancing{
    BalancingChoice{BalancingKind::None, "none", TranslatableText("FormBank", "无均衡")},
    BalancingChoice{BalancingKind::Resistor, "resistor", TranslatableText("FormBank", "均衡电阻")},
    BalancingChoice{BalancingKind::Active, "active", TranslatableText("FormBank", "主动均衡")},
};

} // namespace

std::span<const BankInput> BankInputs() {
    return kInputs;
}

std::span<const BalancingChoice> BalancingChoices() {
    return kBalancing;
}

} // namespace cap
