/*
 * Checks one local catalogue file and reports whether it can be used. The fault text returned by
 * the check decides the outcome: if there is one, the message goes to standard error and the
 * status is 1; if it is empty, the results go to the given stream and the status is 0. A wrong
 * number of arguments throws before the session is made.
 */
#include "tools/cli/arguments.h"
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/catalogue_session.h"

#include "catalogue/excerpt.h"
#include "catalogue/local_catalogue.h"
#include "catalogue/lookup_failure.h"
#include "settings/settings.h"

#include <QCoreApplication>

#include <iostream>

namespace cap::cli {

// Exit status 0 and the count of approved parts for a usable file; else the lookup's
// message and 1. The lookup's CatalogueQueryTimeout bounds it on the clock.
int RunCatalogueCheck(CommandArgs args, std::ostream& out) {
    if (args.size() != 1) {
        throw BadInput("expected FILE");
    }
    const QString file = QString::fromStdString(args[0]);
    // A named object, so that it lives until the function returns, through the check and the
    // translated messages.
    const CatalogueSession session;
    const LocalCheck check =
        CheckLocalCatalogue(file, LocalDeadlineIn(LoadSettings().catalogue.queryTimeoutSeconds));
    if (!check.fault.isEmpty()) {
        FailureContext context;
        context.catalogueFile = file;
        context.fileFault = check.fault;
        std::cerr << FailureMessage(LookupFailure::CatalogueFileUnusable, context).toStdString()
                  << '\n';
        return 1;
    }
    out << QCoreApplication::translate("Cli", "可用的本地电容目录，已审核的电容 %1 个")
               .arg(check.approvedParts)
               .toStdString()
        << '\n';
    // The origin is printed only when the copy carries a valid time, given in UTC so that the
    // output does not depend on the machine's time zone.
    if (check.copy.copiedAt.isValid()) {
        out << QCoreApplication::translate("Cli", "复制自 %1 / %2，%3")
                   .arg(Excerpt(check.copy.server), PathExcerpt(check.copy.database),
                        check.copy.copiedAt.toUTC().toString(Qt::ISODate))
                   .toStdString()
            << '\n';
    }
    return 0;
}

} // namespace cap::cli
