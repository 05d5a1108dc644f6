/*
 * Ties option names to members of the requirement through a constant table of setter and getter
 * functions, which callers walk in full or search by name. Setters store the number unchecked;
 * ranges are judged later by CheckRequirement. The load kind, sort and row limit have no entry, so
 * setting "current" alone leaves the load at Power.
 */
#include "engine/selection_options.h"

#include <algorithm>
#include <array>

namespace cap {

namespace {

// The member is a template argument, so the lambdas capture nothing and convert to plain function
// pointers. The getter never returns empty: an untouched efficiency reads as 100.
template <double SelectionRequirement::*Member>
constexpr SelectionOption Plain(std::string_view name, bool required) {
    return {name, [](SelectionRequirement& r, double v) { r.*Member = v; },
            [](const SelectionRequirement& r) { return std::optional<double>(r.*Member); },
            required};
}

// The getter stays empty until the setter has run; the setter can fill the member but not clear
// it.
template <std::optional<double> SelectionRequirement::*Member>
constexpr SelectionOption Optional(std::string_view name) {
    return {name, [](SelectionRequirement& r, double v) { r.*Member = v; },
            [](const SelectionRequirement& r) { return r.*Member; }, false};
}

// The array's size is deduced, so a new row needs no count. Here "to" is the cutoff voltage, not
// the catalogue's rated temperature of the same name.
constexpr std::array kOptions{
    Plain<&SelectionRequirement::power>("power", false),
    Plain<&SelectionRequirement::efficiencyPercent>("efficiency", false),
    Plain<&SelectionRequirement::current>("current", false),
    Plain<&SelectionRequirement::requiredTime>("time", true),
    Plain<&SelectionRequirement::busVoltage>("bus", true),
    Plain<&SelectionRequirement::cutoffVoltage>("to", true),
    Plain<&SelectionRequirement::deratingPercent>("derating", false),
    Optional<&SelectionRequirement::currentLimit>("current-limit"),
    Plain<&SelectionRequirement::capacitanceLossPercent>("cap-loss", false),
    Plain<&SelectionRequirement::esrFactor>("esr-factor", false),
    Optional<&SelectionRequirement::ambientTemperature>("ambient"),
    Optional<&SelectionRequirement::requiredLife>("life"),
    Plain<&SelectionRequirement::voltageLifeFactor>("volt-factor", false),
};

} // namespace

std::span<const SelectionOption> SelectionOptions() {
    return kOptions;
}

// The match is exact and case-sensitive, and the pointer leads into the static table, so the
// caller must not free it.
const SelectionOption* FindSelectionOption(std::string_view name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [name](const SelectionOption& o) { return o.name == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

// Kept apart from the table because its setters take only a double.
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
