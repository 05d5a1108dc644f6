/*
 * Turns an argument list into the run of one subcommand and an exit status. RunCommandLine answers
 * the general help and the version itself, otherwise looks the command up, runs it and turns its
 * exceptions into a line on err. CheckedOutput then flushes the output and can still turn a
 * success into a failure. A subcommand therefore reports trouble by throwing, and need not flush
 * or check the stream itself.
 */
#include "tools/cli/dispatch.h"

#include "tools/cli/arguments.h"
#include "tools/cli/field_arguments.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <system_error>

namespace cap::cli {
namespace {

constexpr std::string_view kProgram = "capcalc-cli";
constexpr int kFailureStatus = 1;

std::string CommandNames(std::span<const Command> commands) {
    std::string names;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // Three names come out as "a, b or c" and two as "a or b": the last separator differs, and
        // the first name has none.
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
    out << "  " << kProgram << " --version\n\n"
        << kProgram
        << " NAME --help says what a subcommand does, its options and their "
           "defaults.\n";
}

// A help request stands before any "--", where a value could be "-h" itself.
bool AsksForHelp(std::span<const std::string> args) {
    for (const std::string& arg : args) {
        if (arg == "--") {
            return false;
        }
        if (arg == "-h" || arg == "--help") {
            return true;
        }
    }
    return false;
}

void PrintCommandHelp(const Command& command, std::ostream& out) {
    const CommandHelp& help = command.help;
    out << "usage: " << kProgram << ' ' << command.name << ' ' << command.synopsis << "\n\n"
        << help.summary << '\n';
    if (help.options != nullptr) {
        out << "\noptions:\n";
        PrintOptionLines(help.options(), out);
    }
    if (help.readsFields) {
        out << "\nNAME=TEXT, the main window's fields (a number field given a text it reads only "
               "in part gets a note on stderr):\n";
        PrintFieldHelp(out);
    }
    out << "\nexample:\n  " << help.example << '\n';
}

const Command* FindCommand(std::span<const Command> commands, std::string_view name) {
    const auto found =
        std::find_if(commands.begin(), commands.end(),
                     [name](const Command& command) { return command.name == name; });
    // The pointer refers into the caller's span, so it is valid as long as that storage is.
    return found == commands.end() ? nullptr : &*found;
}

int RunCommandLine(std::span<const Command> commands, std::span<const std::string> args,
                   std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kProgram << ": no subcommand given; expected " << CommandNames(commands) << " (see "
            << kProgram << " --help)\n";
        return kBadInputStatus;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(commands, out);
        return 0;
    }
    if (args[0] == "--version") {
        out << kProgram << ' ' << CAPCALC_VERSION << '\n';
        return 0;
    }
    const Command* command = FindCommand(commands, args[0]);
    if (command == nullptr) {
        err << kProgram << ": unknown subcommand " << Quoted(args[0]) << "; expected "
            << CommandNames(commands) << '\n';
        return kBadInputStatus;
    }
    // Tested before the command sees its arguments, so help is printed with status 0 even beside
    // an option that the command would refuse.
    if (AsksForHelp(args.subspan(1))) {
        PrintCommandHelp(*command, out);
        return 0;
    }
    // Handlers are tried in order, so BadInput stands before the general one: it gives
    // kBadInputStatus, while other standard exceptions give kFailureStatus and the word "failed".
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

// Results that never reached their reader (a full disk, a reader gone from the pipe)
// must not look like a run that went well. The stream keeps the first failure, and the
// last piece of output only leaves at the flush.
int CheckedOutput(int status, std::ostream& out, std::ostream& err) {
    // Cleared so that an error number left by some earlier call is not reported as the cause. If
    // the stream had already failed before the flush, errno may stay 0, and the message then names
    // no cause.
    errno = 0;
    out.flush();
    if (out) {
        return status;
    }
    const int reason = errno;
    err << kProgram << ": cannot write standard output";
    if (reason != 0) {
        err << ": " << std::generic_category().message(reason);
    }
    err << '\n';
    // A command that had already failed keeps its own status; a 0 is replaced by 1.
    return status == 0 ? kFailureStatus : status;
}

} // namespace

int Dispatch(std::span<const Command> commands, std::span<const std::string> args,
             std::ostream& out, std::ostream& err) {
    // The command has finished before the body of CheckedOutput starts, so the flush covers
    // everything it wrote.
    return CheckedOutput(RunCommandLine(commands, args, out, err), out, err);
}

} // namespace cap::cli
