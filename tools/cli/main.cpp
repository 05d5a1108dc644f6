// capcalc-cli: runs the calculation engine without a window. See `capcalc-cli --help`.

#include "tools/cli/command_table.h"
#include "tools/cli/dispatch.h"
#include "tools/cli/utf8_arguments.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A reader that has gone away should give a failed write, which Dispatch reports,
    // not a silent end by signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    cap::cli::UseUtf8Console();
    const std::vector<std::string> args = cap::cli::Utf8Arguments(argc, argv);
    return cap::cli::Dispatch(cap::cli::Commands(), args, std::cout, std::cerr);
}
