#pragma once
// The selection report as a PDF file, the same pages the window exports.

#include "tools/cli/command.h"

namespace cap::cli {

// Writes the report of the pass over the given texts (and, with --power, the hold-up page).
int RunReport(CommandArgs args, std::ostream& out);

} // namespace cap::cli
