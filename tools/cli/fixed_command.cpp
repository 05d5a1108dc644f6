#include "tools/cli/arguments.h"
#include "tools/cli/engine_commands.h"

#include "engine/number_text.h"

namespace cli {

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
    if (texts.size() == 1) {
        throw BadInput("expected at least one VALUE after the pattern");
    }
    // Every VALUE is checked before the first line is written, so bad input prints nothing.
    std::vector<double> values;
    values.reserve(texts.size() - 1);
    for (std::size_t i = 1; i < texts.size(); ++i) {
        values.push_back(ReadValue(texts[i]));
    }
    for (const double value : values) {
        out << cap::FormatFixed(value, pattern) << '\n';
    }
    return 0;
}

} // namespace cli
