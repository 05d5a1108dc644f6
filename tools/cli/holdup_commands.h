#pragma once
// The subcommands over the hold-up analysis, one file each.

#include "tools/cli/command.h"

namespace cap::cli {

// The analysis of the bank that a pass over the given texts forms; prints key=value lines.
int RunHoldup(CommandArgs args, std::ostream& out);
// The chart's curves of the same analysis as CSV: curve,t_s,v_V.
int RunCurve(CommandArgs args, std::ostream& out);
// The bank's life over a mission profile and its hold-up as it ages; with --curve the hold-up
// against the years of service as CSV: t_years,holdup_s.
int RunLife(CommandArgs args, std::ostream& out);
// Whether the bank's string is safe and when it is ready: the worst cell, balancing, standby,
// charging, the ready voltage and the cold corner, as key=value lines.
int RunBank(CommandArgs args, std::ostream& out);
// A load profile of steps through the new and the end-of-life bank, as key=value lines.
int RunProfile(CommandArgs args, std::ostream& out);

} // namespace cap::cli
