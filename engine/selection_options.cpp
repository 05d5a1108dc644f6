/*
 * Ties each option name to a field of a SelectionRequirement through a row that holds its texts,
 * its range and a pair of functions to write and read that field. The functions work on whichever
 * requirement is passed in, so no state is kept here. A row deals with one value alone; rules
 * between fields, such as a cut-off below the bus voltage, are left to CheckRequirement. The sort
 * has no row and is looked up by its own function.
 */
#include "engine/selection_options.h"

#include "engine/end_of_life_inputs.h"

#include <array>

namespace cap {

namespace {

using R = SelectionRequirement;

// The load, the time and the voltages have no key in the design file under these ranges: a
// design holds a load of either kind (the other at 0) and a hold-up without a required time,
// so the file keeps its own ranges for them. The texts at start are those of a typical case.
constexpr const char* kLoadWords = "none; --power, --current or a profile is required";

// The setters written here store the number unconverted, so a derating of 90 stays 90 until
// SizingOf divides it by 100. Those of power and current leave r.load alone: the kind of load has
// to be set apart from them, as CheckLoad tests only the number of the chosen kind. Ambient and
// life return their optional field as it is, empty until set, while the other getters written here
// wrap a plain double and so always hold a value.
const std::array kOptions{
    SelectionOption{"power", "", TranslatableText("AnalysisInputs", "负载功率"), "W", "10", nullptr,
                    false, false, kPositiveValue, [](R& r, double v) { r.power = v; },
                    [](const R& r) { return std::optional<double>(r.power); }, "W", "W",
                    "a constant-power load at the converter's output", kLoadWords},
    EfficiencyInput<R>(),
    SelectionOption{"current", "", TranslatableText("AnalysisInputs", "负载电流"), "A", "1",
                    nullptr, false, false, kPositiveValue, [](R& r, double v) { r.current = v; },
                    [](const R& r) { return std::optional<double>(r.current); }, "A", "A",
                    "a constant-current load drawn from the bank", kLoadWords},
    SelectionOption{"time", "", TranslatableText("AnalysisInputs", "所需备电时间"), "s", "10",
                    nullptr, false, true, kPositiveValue,
                    [](R& r, double v) { r.requiredTime = v; },
                    [](const R& r) { return std::optional<double>(r.requiredTime); }, "S", "s",
                    "the required hold-up time", "required without a profile"},
    SelectionOption{"bus", "", TranslatableText("AnalysisInputs", "母线电压（内部）"), "V", "16",
                    nullptr, false, true, kPositiveValue, [](R& r, double v) { r.busVoltage = v; },
                    [](const R& r) { return std::optional<double>(r.busVoltage); }, "V", "V",
                    "the bank's internal voltage when the supply fails", "required"},
    SelectionOption{"to", "", TranslatableText("AnalysisInputs", "截止电压（端电压）"), "V", "8",
                    nullptr, false, true, kPositiveValue,
                    [](R& r, double v) { r.cutoffVoltage = v; },
                    [](const R& r) { return std::optional<double>(r.cutoffVoltage); }, "V", "V",
                    "the converter's lowest input voltage (terminal)", "required"},
    SelectionOption{"derating", "conditions.derating_pct",
                    TranslatableText("AnalysisInputs", "单体电压降额"), "%", "100", nullptr, false,
                    false, kPercentValue, [](R& r, double v) { r.deratingPercent = v; },
                    [](const R& r) { return std::optional<double>(r.deratingPercent); }, "PCT", "%",
                    "the cells' working voltage in percent of rated"},
    CurrentLimitInput<R>(),
    CapacitanceLossInput<R>(),
    EsrFactorInput<R>(),
    SelectionOption{"ambient", "conditions.ambient_C",
                    TranslatableText("AnalysisInputs", "环境温度"), "°C", "",
                    TranslatableText("AnalysisInputs", "不要求"), true, false, kAnyValue,
                    [](R& r, double v) { r.ambientTemperature = v; },
                    [](const R& r) { return r.ambientTemperature; }, "C", "°C",
                    "the ambient temperature of the required life (with --life)", "none"},
    SelectionOption{
        "life", "mission.required_life_h", TranslatableText("AnalysisInputs", "所需寿命"), "h", "",
        TranslatableText("AnalysisInputs", "不要求"), true, false, kPositiveValue,
        [](R& r, double v) { r.requiredLife = v; }, [](const R& r) { return r.requiredLife; }, "H",
        "h", "the required life at --ambient (with --ambient)", "none"},
    VoltageLifeFactorInput<R>(),
};

} // namespace

// The span views this file's own array, so it stays valid as long as the program runs.
std::span<const SelectionOption> SelectionOptions() {
    return kOptions;
}

const SelectionOption* FindSelectionOption(std::string_view name) {
    return FindInput<SelectionRequirement>(kOptions, name);
}

// The match is exact, letter case included: "cells" gives Cells, while "Cells" gives nothing.
std::optional<SelectionSort> SelectionSortNamed(std::string_view name) {
    if (name == "cells") {
        return SelectionSort::Cells;
    }
    if (name == "volume") {
        return SelectionSort::Volume;
    }
    return std::nullopt;
}

} // namespace cap
