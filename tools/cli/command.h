#pragma once
// What a subcommand is: a name, a synopsis and a function over the arguments after it.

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

struct Command {
    std::string_view name;
    std::string_view synopsis; // the arguments after the name
    // Writes the results to out and returns the exit status; throws BadInput.
    int (*run)(CommandArgs args, std::ostream& out);
};

} // namespace cap::cli
