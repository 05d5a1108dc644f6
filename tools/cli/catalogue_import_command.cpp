/*
 * Turns a CSV file into a local catalogue file: both paths are checked before the Qt session and
 * the import start, and the result is one line on out, or errors on stderr with status 1.
 */
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/catalogue_session.h"
#include "tools/cli/out_target.h"

#include "catalogue/interrupt_cleanup.h"

#include "catalogue/csv_import.h"

#include <iostream>

namespace cap::cli {

int RunCatalogueImport(CommandArgs args, std::ostream& out) {
    // OutPath would also refuse an empty list, but its message names only the --out part.
    if (args.empty()) {
        throw BadInput("expected FILE.csv --out FILE");
    }
    const std::string outPath = OutPath(args, 1);
    CheckOutTarget(outPath, args[0]);
    const QString csv = QString::fromStdString(args[0]);
    const QString target = QString::fromStdString(outPath);
    const CatalogueSession session;
    RemoveTemporaryFilesOnInterrupt();
    const ImportOutcome outcome = ImportCatalogueCsv(csv, target);
    for (const QString& error : outcome.errors) {
        std::cerr << error.toStdString() << '\n';
    }
    if (!outcome.errors.isEmpty()) {
        return 1;
    }
    out << target.toStdString() << '\t' << outcome.parts << '\n';
    return 0;
}

} // namespace cap::cli
