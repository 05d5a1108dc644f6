/*
 * Builds the constant descriptions through which an analysis's options are set and read as plain
 * numbers. Each function returns a record with its keys, texts, range and a pair of captureless
 * functions; these reach the value through InputFields, so one definition serves option types of
 * different layouts. The getters return an optional, empty only where the underlying member is
 * optional and not given. The ranges are the ones CheckEndOfLife and CheckConverter test.
 */
#pragma once
// The input records of the end-of-life criteria, the cell's thermal resistance and the
// converter, written once for every analysis that takes them. Options is the analysis's
// input type; InputFields(options) gives the object that holds the values under the names of
// EndOfLife and Converter (the options themselves, where they hold them directly).

#include "engine/end_of_life.h"
#include "engine/input_record.h"
#include "engine/translatable_text.h"

namespace cap {

// An analysis that nests these values declares its own InputFields in the namespace of its
// options, where argument-dependent lookup finds it; a non-template overload wins over this one
// when both match equally well. It needs a const and a non-const form, because the setters pass a
// mutable object and the getters a const one.
template <class Options> Options& InputFields(Options& options) {
    return options;
}
template <class Options> const Options& InputFields(const Options& options) {
    return options;
}

// The value stays in percent throughout: 90 is stored as 90, not 0.9. The dotted key is also the
// design file's way of naming a value, so renaming it affects more than this record.
template <class Options> constexpr InputRecord<Options> EfficiencyInput() {
    return {
        "efficiency",
        "conditions.efficiency_pct",
        TranslatableText("AnalysisInputs", "变换器效率"),
        "%",
        "100",
        nullptr,
        false,
        false,
        kEfficiencyRange,
        [](Options& o, double v) { InputFields(o).efficiencyPercent = v; },
        [](const Options& o) { return std::optional<double>(InputFields(o).efficiencyPercent); },
        "PCT",
        "%",
        "the converter's efficiency, in percent (90 for 90 %)"};
}

// The limit is optional, so its default text is empty and a text for the unset state takes its
// place. The setter can only store a number, never clear the limit.
template <class Options> constexpr InputRecord<Options> CurrentLimitInput() {
    return {"current-limit",
            "conditions.current_limit_A",
            TranslatableText("AnalysisInputs", "变换器输入限流"),
            "A",
            "",
            TranslatableText("AnalysisInputs", "不限流"),
            true,
            false,
            kCurrentLimitRange,
            [](Options& o, double v) { InputFields(o).currentLimit = v; },
            [](const Options& o) { return InputFields(o).currentLimit; },
            "A",
            "A",
            "the converter's input current limit",
            "none"};
}

// The default text repeats kDefaultCapacitanceLossPercent by hand, as the ESR and voltage factors
// repeat theirs; change each pair together.
template <class Options> constexpr InputRecord<Options> CapacitanceLossInput() {
    return {"cap-loss",
            "end_of_life.cap_loss_pct",
            TranslatableText("AnalysisInputs", "寿命末期容量损失"),
            "%",
            "20",
            nullptr,
            false,
            false,
            kCapacitanceLossRange,
            [](Options& o, double v) { InputFields(o).capacitanceLossPercent = v; },
            [](const Options& o) {
                // The member is a plain double, so it is wrapped to give this getter the same
                // return type as those of the optional values.
                return std::optional<double>(InputFields(o).capacitanceLossPercent);
            },
            "PCT",
            "%",
            "the capacitance lost at end of life, in percent"};
}

template <class Options> constexpr InputRecord<Options> EsrFactorInput() {
    return {"esr-factor",
            "end_of_life.esr_factor",
            TranslatableText("AnalysisInputs", "寿命末期 ESR 倍数"),
            TranslatableText("AnalysisInputs", "倍"),
            "2",
            nullptr,
            false,
            false,
            kFactorRange,
            [](Options& o, double v) { InputFields(o).esrFactor = v; },
            [](const Options& o) { return std::optional<double>(InputFields(o).esrFactor); },
            "K",
            "",
            "the ESR's factor at end of life"};
}

// Not given and 0 are different states here: the getter returns an empty optional for the first
// and a number for the second.
template <class Options> constexpr InputRecord<Options> ThermalResistanceInput() {
    return {"rth",
            "end_of_life.rth_K_per_W",
            TranslatableText("AnalysisInputs", "单体热阻"),
            "°C/W",
            "",
            TranslatableText("AnalysisInputs", "不计自发热"),
            true,
            false,
            kThermalResistanceRange,
            [](Options& o, double v) { InputFields(o).thermalResistance = v; },
            [](const Options& o) { return InputFields(o).thermalResistance; },
            "K_PER_W",
            "K/W",
            "one cell's thermal resistance, for its self-heating",
            "none (no self-heating)"};
}

// Shares its range with the ESR factor: 1 is the lowest value accepted and means no voltage
// effect, and there is no upper bound.
template <class Options> constexpr InputRecord<Options> VoltageLifeFactorInput() {
    return {
        "volt-factor",
        "end_of_life.volt_factor",
        TranslatableText("AnalysisInputs", "降压寿命系数"),
        TranslatableText("AnalysisInputs", "每 0.1 V"),
        "1.3",
        nullptr,
        false,
        false,
        kFactorRange,
        [](Options& o, double v) { InputFields(o).voltageLifeFactor = v; },
        [](const Options& o) { return std::optional<double>(InputFields(o).voltageLifeFactor); },
        "K",
        "",
        "the life's factor per 0.1 V below the rated cell voltage (its inverse above)"};
}

} // namespace cap
