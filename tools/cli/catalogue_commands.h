#pragma once
// The subcommands over the catalogue lookup; they need Qt and are left out of a build
// without it.

#include "tools/cli/command.h"

namespace cap::cli {

// The window's lookup for the capacitance and voltage that a pass over the given texts
// leaves; prints the ten result columns, tab-separated, one part a line, after a header.
int RunLookup(CommandArgs args, std::ostream& out);
// Every approved part of the catalogue sized for the requirement the options give, the
// first rows of the rank as CSV; the counts of parts read, skipped and listed on stderr.
int RunSelect(CommandArgs args, std::ostream& out);
// Reads the database password from standard input, without echo on a terminal, and
// stores it in the system keyring.
int RunSetPassword(CommandArgs args, std::ostream& out);

// Local catalogue files: "sync --out FILE" copies the online catalogue's approved parts,
// "import FILE.csv --out FILE" builds one from a CSV file, "check FILE" says whether one is
// usable and how many approved parts it holds.
int RunCatalogue(CommandArgs args, std::ostream& out);
int RunCatalogueSync(CommandArgs args, std::ostream& out);
int RunCatalogueImport(CommandArgs args, std::ostream& out);
int RunCatalogueCheck(CommandArgs args, std::ostream& out);

// The FILE of "--out FILE", the last two arguments from position from on; throws BadInput.
std::string OutPath(CommandArgs args, std::size_t from);

} // namespace cap::cli
