#include "tools/cli/catalogue_session.h"

#include "catalogue/freetds_conf.h"
#include "tools/cli/cli_language.h"

#include <QEventLoop>

#include <iostream>
#include <optional>

namespace cap::cli {
namespace {

// Qt SQL and the ODBC driver warn on stderr about every failed statement; the command
// line shows the lookup's own message instead.
void QuietQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

} // namespace

// The FreeTDS configuration changes the environment, so it comes before any thread.
CatalogueSession::CatalogueSession() {
    PrepareFreeTdsConfiguration();
    m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
    qInstallMessageHandler(QuietQtWarnings);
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
