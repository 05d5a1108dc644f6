#pragma once
// Design files on the command line: "design show FILE" prints one as key=value lines,
// "design save --out FILE [options]" writes the design that the options of pass, holdup,
// life and select describe (over "--design FILE" where given).

#include "tools/cli/command.h"

#include "engine/design.h"

#include <string>

namespace cap::cli {

int RunDesign(CommandArgs args, std::ostream& out);

// Writes the design file at path whole; throws where it cannot be written.
void WriteDesignOrThrow(const std::string& path, const cap::Design& design);

} // namespace cap::cli
