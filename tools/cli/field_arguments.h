#pragma once
// The arguments that pass and lookup share: "--unit X", "--mode X" (or "--unit=X"), then
// NAME=TEXT pairs applied to the window's default texts.

#include "tools/cli/command.h"
#include "tools/cli/option_help.h"

#include "engine/recalculation.h"
#include "engine/table_field_store.h"

#include <optional>

namespace cap::cli {

struct FieldSetup {
    std::optional<int> unitIndex = 1; // uF, as the window chooses at start; empty: none
    bool singleCell = true;           // false for module mode, and for neither option
    bool modeChosen = true;           // false for neither option
    bool moduleGiven = false;         // "--mode module" given
};

// Whether "none" is accepted for the unit and the mode (no unit, no mode option chosen).
enum class NoneChoice { Allowed, Refused };

// Applies the pairs to fields and returns the unit and mode, those of start where no option
// chooses them; throws BadInput. A number field given a text that is not read whole, and
// module mode without its totals (unless a start, a design's, gives them), get a note on
// stderr.
FieldSetup ReadFieldArguments(CommandArgs args, cap::TableFieldStore& fields, NoneChoice none,
                              const std::optional<FieldSetup>& start = std::nullopt);

// Chooses the unit (if any) and the mode as the window would, then runs one pass.
void RecalculateWith(const FieldSetup& setup, cap::TableFieldStore& fields,
                     cap::Calculator& calculator);

// "--unit" and "--mode" with their defaults.
OptionLines FieldOptionLines();
// Every NAME of the NAME=TEXT pairs with its meaning, unit and default text.
void PrintFieldHelp(std::ostream& out);

} // namespace cap::cli
