#include "tools/cli/catalogue_session.h"

#include "catalogue/freetds_conf.h"
#include "tools/cli/cli_language.h"
#include "tools/cli/qt_messages.h"

#include <QEventLoop>

#include <optional>

namespace cap::cli {

// The FreeTDS configuration changes the environment, so it comes before any thread.
CatalogueSession::CatalogueSession() {
    PrepareFreeTdsConfiguration();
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
    if (!outcome) {
        loop.exec();
    }
    return outcome.value_or(PasswordOutcome{{}, LookupFailure::NoPassword});
}

} // namespace cap::cli
