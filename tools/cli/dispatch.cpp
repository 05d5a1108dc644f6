#include "tools/cli/dispatch.h"

#include "tools/cli/arguments.h"

#include <algorithm>
#include <exception>

namespace cli {
namespace {

constexpr std::string_view kProgram = "capcalc-cli";
constexpr int kFailureStatus = 1;

std::string CommandNames(std::span<const Command> commands) {
    std::string names;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        names += i == 0 ? "" : (i + 1 == commands.size() ? " or " : ", ");
        names += commands[i].name;
    }
    return names;
}

void PrintHelp(std::span<const Command> commands, std::ostream& out) {
    out << "usage:\n";
    for (const Command& command : commands) {
        out << "  " << kProgram << ' ' << command.name << ' ' << command.synopsis << '\n';
    }
}

const Command* FindCommand(std::span<const Command> commands, std::string_view name) {
    const auto found =
        std::find_if(commands.begin(), commands.end(),
                     [name](const Command& command) { return command.name == name; });
    return found == commands.end() ? nullptr : &*found;
}

} // namespace

int Dispatch(std::span<const Command> commands, std::span<const std::string> args,
             std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kProgram << ": no subcommand given; expected " << CommandNames(commands) << " (see "
            << kProgram << " --help)\n";
        return kBadInputStatus;
    }
    if (args[0] == "--help" || args[0] == "help") {
        PrintHelp(commands, out);
        return 0;
    }
    const Command* command = FindCommand(commands, args[0]);
    if (command == nullptr) {
        err << kProgram << ": unknown subcommand " << Quoted(args[0]) << "; expected "
            << CommandNames(commands) << '\n';
        return kBadInputStatus;
    }
    try {
        return command->run(args.subspan(1), out);
    } catch (const BadInput& e) {
        err << kProgram << ' ' << command->name << ": " << e.what() << '\n';
        return kBadInputStatus;
    } catch (const std::exception& e) {
        err << kProgram << ' ' << command->name << ": failed: " << e.what() << '\n';
        return kFailureStatus;
    }
}

} // namespace cli
