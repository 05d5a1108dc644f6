#pragma once
// The selection report as a PDF file, the same pages the window exports.

#include "tools/cli/command.h"

namespace cap::cli {

// Loads the report module and runs the report in it.
int RunReportModule(CommandArgs args, std::ostream& out);

} // namespace cap::cli
