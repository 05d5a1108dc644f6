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

using O = BankOptions&;

// The balancing's value (resistor or accuracy) stands first: the kind chosen decides which.
const std::array kInputs{
    BankInput{"balancing_value", true, TranslatableText("FormBank", "均衡电阻 / 精度"), "Ω / mV",
              "",
              [](O o, double v) {
                  o.balancing.resistance = v;
                  o.balancing.accuracy = v * kMilli;
              }},
    BankInput{"balancer_current", false, TranslatableText("FormBank", "均衡器静态电流"), "mA", "",
              [](O o, double v) { o.balancing.quiescentCurrent = v * kMilli; }},
    BankInput{"cap_tolerance_minus", true, TranslatableText("FormBank", "容量偏差下限"), "%", "0",
              [](O o, double v) { o.tolerance.minusPercent = v; }},
    BankInput{"cap_tolerance_plus", true, TranslatableText("FormBank", "容量偏差上限"), "%", "20",
              [](O o, double v) { o.tolerance.plusPercent = v; }},
    BankInput{"leakage_max", true, TranslatableText("FormBank", "最大漏电流"), "mA", "",
              [](O o, double v) { LeakageOf(o).max = v * kMilli; }},
    BankInput{"leakage_min", true, TranslatableText("FormBank", "最小漏电流"), "mA", "",
              [](O o, double v) { LeakageOf(o).min = v * kMilli; }},
    BankInput{"surge", true, TranslatableText("FormBank", "单体浪涌电压"), "V", "",
              [](O o, double v) { o.surgeVoltage = v; }},
    BankInput{"standby_to", false, TranslatableText("FormBank", "待机终止电压"), "V", "",
              [](O o, double v) { o.standbyTo = v; }},
    BankInput{"charge_current", false, TranslatableText("FormBank", "充电电流"), "A", "",
              [](O o, double v) { ChargerOf(o).current = v; }},
    BankInput{"charge_power", false, TranslatableText("FormBank", "充电输入功率上限"), "W", "",
              [](O o, double v) { ChargerOf(o).powerLimit = v; }},
    BankInput{"charge_efficiency", false, TranslatableText("FormBank", "充电效率"), "%", "100",
              [](O o, double v) { ChargerOf(o).efficiencyPercent = v; }},
    BankInput{"charge_within", false, TranslatableText("FormBank", "充满判据"), "%", "1",
              [](O o, double v) { ChargerOf(o).withinPercent = v; }},
    BankInput{"cold_esr_factor", true, TranslatableText("FormBank", "低温 ESR 倍数"), "", "1",
              [](O o, double v) { o.cold.esr = v; }},
    BankInput{"cold_cap_factor", true, TranslatableText("FormBank", "低温容量系数"), "", "1",
              [](O o, double v) { o.cold.capacitance = v; }},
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
