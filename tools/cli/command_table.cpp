#include "tools/cli/command_table.h"

#include "tools/cli/engine_commands.h"
#ifdef CAPCALC_CLI_CATALOGUE
#include "tools/cli/catalogue_commands.h"
#endif

#include <array>

namespace cli {

// The dispatch table. A subcommand that needs Qt adds its row under the #ifdef that its
// CMake block defines, so that a build without Qt keeps these four.
std::span<const Command> Commands() {
    static constexpr std::array commands{
        Command{"pass", "[--unit F|uF|nF|pF|none] [--mode cell|module|none] [NAME=TEXT ...]",
                RunPass},
        Command{"parse", "TEXT...", RunParse},
        Command{"number", "VALUE...", RunNumber},
        Command{"fixed", "PATTERN VALUE...", RunFixed},
#ifdef CAPCALC_CLI_CATALOGUE
        Command{"lookup", "[--unit F|uF|nF|pF] [--mode cell|module] [NAME=TEXT ...]", RunLookup},
        Command{"set-password", "(the password on standard input)", RunSetPassword},
#endif
    };
    return commands;
}

} // namespace cli
