#pragma once
// What a subcommand is: a name, a synopsis and a function over the arguments after it.

#include "tools/cli/option_help.h"

#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cap::cli {

// Exit status of a run whose input was bad; the message goes to stderr on one line.
inline constexpr int kBadInputStatus = 2;

// Thrown by a subcommand for input it cannot use: an unknown name, unit or mode, a
// malformed pattern, a VALUE that is not a number, a missing argument.
class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using CommandArgs = std::span<const std::string>;

// What "capcalc-cli NAME --help" prints beside the synopsis.
struct CommandHelp {
    std::string_view summary; // what the subcommand does, in a few sentences
    OptionLines (*options)(); // its options with their defaults; null for none
    bool readsFields;         // whether it takes the main window's NAME=TEXT pairs
    std::string_view example; // one command line that runs as it stands
};

struct Command {
    std::string_view name;
    std::string_view synopsis; // the arguments after the name
    // Writes the results to out and returns the exit status; throws BadInput.
    int (*run)(CommandArgs args, std::ostream& out);
    CommandHelp help;
};

} // namespace cap::cli
