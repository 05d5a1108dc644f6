#pragma once
// The arguments that pass and lookup share: "--unit X", "--mode X" (or "--unit=X"), then
// NAME=TEXT pairs applied to the window's default texts.

#include "tools/cli/command.h"

#include "engine/recalculation.h"
#include "engine/table_field_store.h"

#include <optional>

namespace cap::cli {

struct FieldSetup {
    std::optional<int> unitIndex = 1; // uF, as the window chooses at start; empty: none
    bool singleCell = true;           // false for module mode, and for neither option
    bool modeChosen = true;           // false for neither option
};

// Whether "none" is accepted for the unit and the mode (no unit, no mode option chosen).
enum class NoneChoice { Allowed, Refused };

// Applies the pairs to fields and returns the unit and mode, those of start where no option
// chooses them; throws BadInput.
FieldSetup ReadFieldArguments(CommandArgs args, cap::TableFieldStore& fields, NoneChoice none,
                              const FieldSetup& start = {});

// Chooses the unit (if any) and the mode as the window would, then runs one pass.
void RecalculateWith(const FieldSetup& setup, cap::TableFieldStore& fields,
                     cap::Calculator& calculator);

} // namespace cap::cli
