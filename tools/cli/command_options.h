#pragma once
// Each subcommand's options as its help lists them, each made beside the parser that reads
// them. A header of its own, free of the engine's headers, so that the command table can name
// them all.

#include "tools/cli/option_help.h"

namespace cap::cli {

OptionLines FieldCommandOptions();     // pass and lookup: field_arguments.cpp
OptionLines HoldupCommandOptions();    // holdup_arguments.cpp
OptionLines CurveCommandOptions();     // holdup_arguments.cpp
OptionLines LifeCommandOptions();      // life_arguments.cpp
OptionLines BankCommandOptions();      // bank_arguments.cpp
OptionLines ProfileCommandOptions();   // profile_arguments.cpp
OptionLines SelectCommandOptions();    // select_arguments.cpp
OptionLines ReportCommandOptions();    // holdup_arguments.cpp, as the report module reads them
OptionLines CatalogueCommandOptions(); // out_target.cpp

} // namespace cap::cli
