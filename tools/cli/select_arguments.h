#pragma once
// The arguments of select: the requirement's options by their names in the engine's option
// table ("--power W" or "--power=W"), the sort and the number of rows.

#include "tools/cli/command.h"
#include "tools/cli/option_help.h"

#include "engine/design.h"
#include "engine/selection.h"

namespace cap::cli {

// The options with their defaults, in the order of the help.
OptionLines SelectOptionLines();

// Throws BadInput, with one line that says why, for an unknown or repeated option, a value
// that is not a number, no load or both, and every requirement the engine refuses. A design
// gives the requirement that the options do not; a load option given replaces its load.
cap::SelectionRequirement ReadSelectArguments(CommandArgs args,
                                              const cap::Design* design = nullptr);

} // namespace cap::cli
