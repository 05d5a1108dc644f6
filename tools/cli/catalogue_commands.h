#pragma once
// The subcommands over the catalogue lookup; they need Qt and are left out of a build
// without it.

#include "tools/cli/command.h"

namespace cap::cli {

// The window's lookup for the capacitance and voltage that a pass over the given texts
// leaves; prints the ten result columns, tab-separated, one part a line, after a header.
int RunLookup(CommandArgs args, std::ostream& out);
// Reads the database password from standard input, without echo on a terminal, and
// stores it in the system keyring.
int RunSetPassword(CommandArgs args, std::ostream& out);

} // namespace cap::cli
