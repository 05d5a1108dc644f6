#pragma once
// The selection's requirement, option by option, under the command line's names: the one
// table that the command line reads its options by and the window builds its inputs from.

#include "engine/selection.h"

#include <optional>
#include <span>
#include <string_view>

namespace cap {

struct SelectionOption {
    std::string_view name; // the command line's option without "--", such as "current-limit"
    void (*set)(SelectionRequirement& requirement, double value);
    // The value a requirement holds; nothing for an optional value not given.
    std::optional<double> (*get)(const SelectionRequirement& requirement);
    bool required; // a requirement without it selects nothing (a load is required apart)
    // What the command line's help says of it: the value's placeholder, the unit ("" for
    // none), the meaning, and the default where the requirement's own would mislead.
    std::string_view value;
    std::string_view unit;
    std::string_view meaning;
    std::string_view defaultWords = {}; // empty: the requirement's default value, or "none"
};

// In the command line's order: the load (power with efficiency, or current), the time, the
// voltages, derating, current limit, end of life, life.
std::span<const SelectionOption> SelectionOptions();

// The option of that name; null when there is none.
const SelectionOption* FindSelectionOption(std::string_view name);

// The sort's names, "cells" and "volume"; nothing for another text.
std::optional<SelectionSort> SelectionSortNamed(std::string_view name);

} // namespace cap
