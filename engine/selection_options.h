#pragma once
// The selection's requirement, input by input, as one table (input_record.h) under the
// command line's names: the table that the command line reads its options by, the window
// builds its inputs from and the report lists. The bank's string limits come from the bank
// design's table (bank_inputs.h); the sort and the number of rows are choices beside them.

#include "engine/input_record.h"
#include "engine/selection.h"

#include <optional>
#include <span>
#include <string_view>

namespace cap {

using SelectionOption = InputRecord<SelectionRequirement>;

// In the command line's order: the load (power with efficiency, or current), the time, the
// voltages, derating, current limit, end of life, life.
std::span<const SelectionOption> SelectionOptions();

// The option of that name; null when there is none.
const SelectionOption* FindSelectionOption(std::string_view name);

// The sort's names, "cells" and "volume"; nothing for another text.
std::optional<SelectionSort> SelectionSortNamed(std::string_view name);

} // namespace cap
