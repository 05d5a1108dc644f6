/*
 * Reads the given texts as numbers and prints each in kFieldFormat on its own line.
 */
#include "engine/number_format.h"
#include "tools/cli/arguments.h"
#include "tools/cli/engine_commands.h"

#include "engine/number_text.h"

namespace cap::cli {

int RunNumber(CommandArgs args, std::ostream& out) {
    const std::vector<std::string> texts = SplitAtDoubleDash(args).all();
    // Without this an empty call would print nothing and succeed.
    if (texts.empty()) {
        throw BadInput("expected at least one VALUE");
    }
    for (const double value : ReadValues(texts)) {
        out << cap::FormatNumber(value, cap::kFieldFormat) << '\n';
    }
    return 0;
}

} // namespace cap::cli
