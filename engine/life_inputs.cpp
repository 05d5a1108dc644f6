/*
 * Builds the constant table of the life analysis's inputs. Four records come from templates shared
 * through InputFields, which hands out the options held inside the inputs; the service life is set
 * and read directly.
 */
#include "engine/life_inputs.h"

#include "engine/end_of_life_inputs.h"

#include <array>

namespace cap {

HoldupOptions& InputFields(LifeInputs& inputs) {
    return inputs.options;
}
const HoldupOptions& InputFields(const LifeInputs& inputs) {
    return inputs.options;
}

namespace {

using L = LifeInputs;

const std::array kInputs{
    ThermalResistanceInput<L>(),
    VoltageLifeFactorInput<L>(),
    CapacitanceLossInput<L>(),
    EsrFactorInput<L>(),
    InputRecord<L>{"service-life", "mission.required_life_h",
                   TranslatableText("AnalysisInputs", "所需使用寿命"), "h", "",
                   TranslatableText("AnalysisInputs", "不要求"), true, false, kPositiveValue,
                   [](L& i, double v) { i.requiredServiceLife = v; },
                   [](const L& i) { return i.requiredServiceLife; }, "H", "h",
                   "the required service life, which the life is judged against", "none"},
};

} // namespace

// The view stays valid for the program's whole run, as the table has static storage.
std::span<const InputRecord<LifeInputs>> LifeInputRecords() {
    return kInputs;
}

} // namespace cap
