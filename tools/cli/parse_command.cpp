/*
 * Prints each TEXT argument as the engine's number parser reads it, one line per text in the order
 * given; an empty list is refused.
 */
#include "engine/number_format.h"
#include "tools/cli/arguments.h"
#include "tools/cli/engine_commands.h"

#include "engine/number_text.h"

namespace cap::cli {

int RunParse(CommandArgs args, std::ostream& out) {
    const std::vector<std::string> texts = SplitAtDoubleDash(args).all();
    if (texts.empty()) {
        throw BadInput("expected at least one TEXT");
    }
    for (const std::string& text : texts) {
        out << FormatNumber(cap::ParseNumber(text), kExactFormat) << '\n';
    }
    return 0;
}

} // namespace cap::cli
