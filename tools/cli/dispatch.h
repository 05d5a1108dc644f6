#pragma once

#include "tools/cli/command.h"

#include <ostream>
#include <span>
#include <string>

namespace cap::cli {

// Runs the subcommand named by the first argument over the rest and returns the exit
// status. Bad input gives one line on err and kBadInputStatus; output that cannot be
// written gives one line on err and a non-zero status. It never throws.
int Dispatch(std::span<const Command> commands, std::span<const std::string> args,
             std::ostream& out, std::ostream& err);

} // namespace cap::cli
