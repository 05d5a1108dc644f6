/*
 * Copies the server's catalogue into a local file. The arguments and the target are checked before
 * Qt starts, the settings before the password is read, and the password before the copy, so a step
 * runs only once the one before it has succeeded. Progress and failures go to stderr, which leaves
 * out with the single result line.
 */
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/catalogue_session.h"
#include "tools/cli/out_target.h"

#include "catalogue/interrupt_cleanup.h"

#include "catalogue/catalogue_sync.h"
#include "catalogue/timed_fetch.h"
#include "settings/settings.h"

#include <QCoreApplication>

#include <iostream>

namespace cap::cli {

// The server's settings and password as the lookup takes them, whatever CatalogueSource says.
int RunCatalogueSync(CommandArgs args, std::ostream& out) {
    const std::string outPath = OutPath(args, 0);
    CheckOutTarget(outPath);
    const QString target = QString::fromStdString(outPath);
    const CatalogueSession session;
    RemoveTemporaryFilesOnInterrupt();
    const CatalogueSettings settings = LoadSettings().catalogue;
    const auto fail = [&](LookupFailure failure, const std::optional<SettingProblem>& problem) {
        std::cerr << FailureMessage(failure, FailureContextOf(settings, problem)).toStdString()
                  << '\n';
        return 1;
    };
    if (const std::optional<SettingProblem> problem = FirstSettingProblem(settings)) {
        return fail(LookupFailure::BadSetting, problem);
    }
    const PasswordOutcome password = ReadPassword(settings);
    if (password.failure != LookupFailure::None) {
        return fail(password.failure, {});
    }
    const SyncOutcome outcome =
        SyncCatalogue(settings, password.password, target, [](qint64 parts) {
            std::cerr
                << QCoreApplication::translate("Cli", "已复制 %1 个电容").arg(parts).toStdString()
                << '\n'
                << std::flush;
        });
    if (outcome.failure != LookupFailure::None) {
        // The message must be written before the next call, which may end the process; the status
        // that fail returns is repeated by hand below.
        fail(outcome.failure, outcome.uncarriable);
        // A copy given up at its deadline leaves its thread at the server.
        ExitNowIfFetchThreadsBusy(1);
        return 1;
    }
    // A fetch that went well can still fail at writing the file, so this is a separate check.
    if (!outcome.writeFault.isEmpty()) {
        std::cerr << outcome.writeFault.toStdString() << '\n';
        return 1;
    }
    out << target.toStdString() << '\t' << outcome.parts << '\n';
    return 0;
}

} // namespace cap::cli
