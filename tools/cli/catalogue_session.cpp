/*
 * Sets up Qt for a subcommand and makes a blocking fetch out of callback-based parts.
 * FetchFromChosenSource checks the settings, calls ReadPassword only when the source asks the
 * server, then waits for the fetch; a failure at either earlier step returns before a request is
 * built. ReportFetchFailure turns a failed outcome into a message and an exit status.
 */
#include "tools/cli/catalogue_session.h"

#include "catalogue/catalogue_source.h"
#include "catalogue/freetds_conf.h"
#include "tools/cli/cli_language.h"
#include "tools/cli/qt_messages.h"

#include <QEventLoop>

#include <iostream>
#include <optional>

namespace cap::cli {

// The FreeTDS configuration changes the environment, so it comes before any thread.
CatalogueSession::CatalogueSession() {
    PrepareFreeTdsConfiguration();
    // Qt keeps using argc and argv, so they are members declared before m_app and outlive it.
    m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
    KeepQtWarningsOffStderr();
    SpeakChosenLanguage();
}

PasswordOutcome ReadPassword(const CatalogueSettings& settings) {
    PasswordReader reader;
    std::optional<PasswordOutcome> outcome;
    QEventLoop loop;
    reader.read(settings, kKeyringTimeoutMs, [&](const PasswordOutcome& o) {
        outcome = o;
        loop.quit();
    });
    // The callback may already have run inside read; quit before exec has no effect, so entering
    // the loop then would wait with nothing left to end it.
    if (!outcome) {
        loop.exec();
    }
    return outcome.value_or(PasswordFailure(LookupFailure::NoPassword));
}

} // namespace cap::cli

namespace cap::cli {

SourcedOutcome FetchFromChosenSource(const CatalogueSettings& settings, const LookupQuery& query,
                                     FetchScope scope) {
    if (FirstSourceProblem(settings)) {
        return StoppedBeforeFetch(LookupFailure::BadSetting);
    }
    PasswordOutcome password;
    if (AsksServer(SourceOf(settings))) {
        password = ReadPassword(settings);
    }
    if (password.failure != LookupFailure::None) {
        return StoppedBeforeFetch(password.failure);
    }
    FetchRequest request{settings, password.password, query};
    request.scope = scope;
    return SourcedFetch(request).wait();
}

int ReportFetchFailure(const CatalogueSettings& settings, const SourcedOutcome& outcome) {
    const FailureContext context =
        FailureContextOf(settings, outcome.fetch.uncarriable, outcome.fileFault);
    std::cerr << FailureMessage(outcome.fetch.failure, context).toStdString() << '\n';
    ExitNowIfFetchThreadsBusy(1);
    return 1;
}

} // namespace cap::cli
