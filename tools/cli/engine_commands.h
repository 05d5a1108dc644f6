#pragma once
// The subcommands over the calculation engine, one file each.

#include "tools/cli/command.h"

namespace cap::cli {

// One recalculation pass over the window's default texts with the given unit, mode and
// texts; prints every text field as NAME=TEXT in catalogue order.
int RunPass(CommandArgs args, std::ostream& out);
// ParseNumber of each TEXT, in the shortest form that reads back as the same double.
int RunParse(CommandArgs args, std::ostream& out);
// Each VALUE in the field format.
int RunNumber(CommandArgs args, std::ostream& out);
// FormatFixed of each VALUE with PATTERN.
int RunFixed(CommandArgs args, std::ostream& out);

} // namespace cap::cli
