#include "tools/cli/arguments.h"
#include "tools/cli/engine_commands.h"

#include "engine/number_text.h"

namespace cli {

int RunNumber(CommandArgs args, std::ostream& out) {
    const std::vector<std::string> texts = SplitAtDoubleDash(args).all();
    if (texts.empty()) {
        throw BadInput("expected at least one VALUE");
    }
    // Every VALUE is checked before the first line is written, so bad input prints nothing.
    std::vector<double> values;
    values.reserve(texts.size());
    for (const std::string& text : texts) {
        values.push_back(ReadValue(text));
    }
    for (const double value : values) {
        out << cap::NumberText(value) << '\n';
    }
    return 0;
}

} // namespace cli
