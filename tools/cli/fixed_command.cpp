/*
 * Formats each value with one fixed-decimals pattern and prints one line for each.
 */
#include "tools/cli/arguments.h"
#include "tools/cli/engine_commands.h"

#include "engine/number_text.h"

namespace cap::cli {

int RunFixed(CommandArgs args, std::ostream& out) {
    const std::vector<std::string> texts = SplitAtDoubleDash(args).all();
    if (texts.empty()) {
        throw BadInput("expected PATTERN VALUE...");
    }
    const std::string& pattern = texts.front();
    if (!cap::IsFixedPattern(pattern)) {
        throw BadInput("malformed pattern " + Quoted(pattern) +
                       "; expected \"#0.\" followed by one or more \"0\"");
    }
    // Tested after the pattern, so a lone malformed pattern is reported as malformed and not as a
    // missing value.
    if (texts.size() == 1) {
        throw BadInput("expected at least one VALUE after the pattern");
    }
    for (const double value : ReadValues(std::span(texts).subspan(1))) {
        out << cap::FormatFixed(value, pattern) << '\n';
    }
    return 0;
}

} // namespace cap::cli
