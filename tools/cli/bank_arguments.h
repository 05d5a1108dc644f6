#pragma once
// The bank design's own options ("--leakage 13,7" or "--leakage=13,7"), taken out of the
// arguments before the hold-up analysis's options and the main window's fields are read.

#include "tools/cli/command.h"
#include "tools/cli/option_help.h"

#include "engine/bank_design.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cap::cli {

struct BankArguments {
    cap::BankOptions options;
    std::vector<std::string> rest; // for ReadHoldupArguments, "--" and after included
};

// The bank design's own options with their defaults, in the order of the help.
OptionLines BankOptionLines();
// Those of them named ("--surge"), for a command that takes only these.
OptionLines BankOptionLines(std::span<const std::string_view> names);

// Throws BadInput for a bad value, an option twice, or a charger's option without
// --charge-current.
BankArguments TakeBankArguments(CommandArgs args);
// Only the options named; the others stay in `rest`. The options given go over `start` (a
// design's), a charger's option then needing --charge-current only where `start` has none.
BankArguments TakeBankArguments(CommandArgs args, std::span<const std::string_view> names,
                                const cap::BankOptions& start = {});

// The one line that says why the design has this problem.
std::string BankProblemMessage(cap::BankProblem problem);

} // namespace cap::cli
