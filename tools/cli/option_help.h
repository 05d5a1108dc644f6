#pragma once
// What a subcommand's help says of an option. Each parser reads its options' names from the
// same records that its help prints, so that the two cannot part.

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cap::cli {

struct OptionHelp {
    std::string_view name;  // "--power"
    std::string_view value; // the value's placeholder, "W"; empty for a flag
    std::string_view meaning;
    std::string_view unit; // empty for none
};

// A line of the help: the option and its default in words or as a number.
struct OptionLine {
    OptionLine(const OptionHelp& option, std::string defaultWords)
        : name(option.name), help(option), defaultText(std::move(defaultWords)) {}

    std::string name; // help.name, or a name made for the line
    OptionHelp help;
    std::string defaultText;
};
using OptionLines = std::vector<OptionLine>;

void AppendLines(OptionLines& lines, const OptionLines& more);

// One option a line: name and value, meaning, unit and default, in aligned columns.
void PrintOptionLines(const OptionLines& lines, std::ostream& out);

} // namespace cap::cli
