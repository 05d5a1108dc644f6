#include "engine/selection_options.h"

#include <algorithm>
#include <array>

namespace cap {

namespace {

// The words of the help: placeholder, unit, meaning and, where needed, the default.
struct Words {
    std::string_view value;
    std::string_view unit;
    std::string_view meaning;
    std::string_view defaultWords = {};
};

template <double SelectionRequirement::*Member>
constexpr SelectionOption Plain(std::string_view name, bool required, Words words = {}) {
    return {name,
            [](SelectionRequirement& r, double v) { r.*Member = v; },
            [](const SelectionRequirement& r) { return std::optional<double>(r.*Member); },
            required,
            words.value,
            words.unit,
            words.meaning,
            words.defaultWords};
}

template <std::optional<double> SelectionRequirement::*Member>
constexpr SelectionOption Optional(std::string_view name, Words words = {}) {
    return {name,
            [](SelectionRequirement& r, double v) { r.*Member = v; },
            [](const SelectionRequirement& r) { return r.*Member; },
            false,
            words.value,
            words.unit,
            words.meaning,
            words.defaultWords};
}

using R = SelectionRequirement;

constexpr std::array kOptions{
    Plain<&R::power>("power", false,
                     {"W", "W", "a constant-power load at the converter's output",
                      "none; --power, --current or a profile is required"}),
    Plain<&R::efficiencyPercent>(
        "efficiency", false, {"PCT", "%", "the converter's efficiency, in percent (90 for 90 %)"}),
    Plain<&R::current>("current", false,
                       {"A", "A", "a constant-current load drawn from the bank",
                        "none; --power, --current or a profile is required"}),
    Plain<&R::requiredTime>("time", true,
                            {"S", "s", "the required hold-up time", "required without a profile"}),
    Plain<&R::busVoltage>(
        "bus", true, {"V", "V", "the bank's internal voltage when the supply fails", "required"}),
    Plain<&R::cutoffVoltage>(
        "to", true, {"V", "V", "the converter's lowest input voltage (terminal)", "required"}),
    Plain<&R::deratingPercent>("derating", false,
                               {"PCT", "%", "the cells' working voltage in percent of rated"}),
    Optional<&R::currentLimit>("current-limit", {"A", "A", "the converter's input current limit"}),
    Plain<&R::capacitanceLossPercent>(
        "cap-loss", false, {"PCT", "%", "the capacitance lost at end of life, in percent"}),
    Plain<&R::esrFactor>("esr-factor", false, {"K", "", "the ESR's factor at end of life"}),
    Optional<&R::ambientTemperature>(
        "ambient", {"C", "°C", "the ambient temperature of the required life (with --life)"}),
    Optional<&R::requiredLife>("life",
                               {"H", "h", "the required life at --ambient (with --ambient)"}),
    Plain<&R::voltageLifeFactor>(
        "volt-factor", false,
        {"K", "", "the life's factor per 0.1 V below the rated cell voltage (its inverse above)"}),
};

} // namespace

std::span<const SelectionOption> SelectionOptions() {
    return kOptions;
}

const SelectionOption* FindSelectionOption(std::string_view name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [name](const SelectionOption& o) { return o.name == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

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
