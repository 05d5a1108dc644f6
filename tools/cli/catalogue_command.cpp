/*
 * Passes the catalogue subcommand on to its sync, import or check action, found by the first
 * argument in a small table. The action sees only the arguments after its name.
 */
#include "tools/cli/arguments.h"
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/out_target.h"

#include <array>

namespace cap::cli {
namespace {

struct Action {
    std::string_view name;
    int (*run)(CommandArgs args, std::ostream& out);
};

constexpr std::array kActions{
    Action{"sync", RunCatalogueSync},
    Action{"import", RunCatalogueImport},
    Action{"check", RunCatalogueCheck},
};

} // namespace

int RunCatalogue(CommandArgs args, std::ostream& out) {
    if (args.empty()) {
        throw BadInput("expected sync, import or check");
    }
    for (const Action& action : kActions) {
        if (args[0] == action.name) {
            return action.run(args.subspan(1), out);
        }
    }
    throw BadInput("unknown action " + Quoted(args[0]) + "; expected sync, import or check");
}

std::string OutPath(CommandArgs args, std::size_t from) {
    // The size is tested first, so both indexes exist. With "parts.csv --out FILE" and `from` 1,
    // exactly three arguments are accepted.
    if (args.size() != from + 2 || args[from] != kOutHelp.name || args[from + 1].empty()) {
        throw BadInput("expected --out FILE");
    }
    return args[from + 1];
}

} // namespace cap::cli
