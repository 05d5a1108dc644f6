/*
 * Holds one constant table that ties the hold-up inputs to the fields of HoldupOptions. Each
 * record written out here pairs a setter and a getter, captureless lambdas, with its texts, units
 * and a named range, while the remaining records come from function templates instantiated for the
 * same options type. The setters store the number as given and test nothing themselves, so the
 * range stands beside them in the record. The load power's getter wraps a plain double and so has
 * a value at all times.
 */
#include "engine/holdup_inputs.h"

#include "engine/end_of_life_inputs.h"

#include <array>

namespace cap {
namespace {

using O = HoldupOptions;

// The load power has no key in the design file under this range: the file's load.power_W
// also holds the 0 of a current load, so the file keeps its own range for it.
const std::array kInputs{
    InputRecord<O>{"power", "", TranslatableText("AnalysisInputs", "负载功率"), "W", "10", nullptr,
                   false, true, kPositiveValue, [](O& o, double v) { o.loadPower = v; },
                   [](const O& o) { return std::optional<double>(o.loadPower); }, "W", "W",
                   "the load's constant power at the converter's output"},
    EfficiencyInput<O>(),
    CurrentLimitInput<O>(),
    InputRecord<O>{"from", "conditions.bus_V",
                   TranslatableText("AnalysisInputs", "起始电压（内部）"), "V", "", nullptr, true,
                   false, kNotNegativeValue, [](O& o, double v) { o.startVoltage = v; },
                   [](const O& o) { return o.startVoltage; }, "V", "V",
                   "the bank's internal voltage at the start",
                   "the cell voltage txtV_c, or the module voltage txtMv"},
    InputRecord<O>{"to", "conditions.cutoff_V",
                   TranslatableText("AnalysisInputs", "截止电压（端电压）"), "V", "", nullptr, true,
                   false, kNotNegativeValue, [](O& o, double v) { o.cutoffVoltage = v; },
                   [](const O& o) { return o.cutoffVoltage; }, "V", "V",
                   "the converter's lowest input voltage (cut-off, terminal)",
                   "the lowest discharge voltage txtFdv"},
    InputRecord<O>{
        "time", "load.required_time_s", TranslatableText("AnalysisInputs", "所需备电时间"), "s", "",
        TranslatableText("AnalysisInputs", "不要求"), true, false, kNotNegativeValue,
        [](O& o, double v) { o.requiredTime = v; }, [](const O& o) { return o.requiredTime; }, "S",
        "s", "the required hold-up time", "none"},
    CapacitanceLossInput<O>(),
    EsrFactorInput<O>(),
    ThermalResistanceInput<O>(),
    VoltageLifeFactorInput<O>(),
};

} // namespace

// The span refers to the table itself, which has static storage, so callers may keep it and must
// not expect a copy.
std::span<const InputRecord<HoldupOptions>> HoldupInputRecords() {
    // The array's length is deduced from its initialisers, so a record added above reaches callers
    // with no count to update.
    return kInputs;
}

} // namespace cap
