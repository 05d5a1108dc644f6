/*
 * Lays out options as help text in two passes: the first finds the widest usage, the second pads
 * every usage to that width.
 */
#include "tools/cli/option_help.h"

#include <algorithm>

namespace cap::cli {
namespace {

std::string Usage(const OptionLine& line) {
    std::string usage = line.name;
    if (!line.help.value.empty()) {
        usage += ' ';
        usage += line.help.value;
    }
    return usage;
}

} // namespace

void AppendLines(OptionLines& lines, const OptionLines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

void PrintOptionLines(const OptionLines& lines, std::ostream& out) {
    std::size_t width = 0;
    for (const OptionLine& line : lines) {
        width = std::max(width, Usage(line).size());
    }
    for (const OptionLine& line : lines) {
        const std::string usage = Usage(line);
        // With a width of 12, "--curve" gets 5 + 2 spaces. Sizes are in bytes, so a usage with
        // non-ASCII characters would shift its column.
        out << "  " << usage << std::string(width - usage.size() + 2, ' ') << line.help.meaning;
        if (!line.help.unit.empty()) {
            out << "; unit " << line.help.unit;
        }
        out << "; default " << line.defaultText << '\n';
    }
}

} // namespace cap::cli
