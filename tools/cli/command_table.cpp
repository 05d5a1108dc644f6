#include "tools/cli/command_table.h"

#include "tools/cli/engine_commands.h"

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
    };
    return commands;
}

} // namespace cli
