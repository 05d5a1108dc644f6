#pragma once
// capcalc-cli's report lives in a module of its own (capcalc-cli-report), loaded only by
// `capcalc-cli report`: the report draws its pages with Qt Gui, whose libraries would cost
// every other subcommand time at start. This is what the program and the module share.

#include "tools/cli/command.h"

#include <string>

namespace cap::cli {

// The report itself, in the module: writes the PDF of the pass over the given texts (and,
// with --power, the hold-up page). Throws BadInput.
int RunReport(CommandArgs args, std::ostream& out);

// The module's entry: RunReport, with a BadInput's message handed back in badInput, since
// the program and the module each have their own copy of that class.
using ReportEntry = int (*)(CommandArgs args, std::ostream& out, std::string& badInput);
inline constexpr char kReportEntrySymbol[] = "CapcalcRunReport";

} // namespace cap::cli
