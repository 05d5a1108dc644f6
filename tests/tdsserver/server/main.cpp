// capcalc-tdsserver: a stand-in for the catalogue's SQL Server in tests. It speaks enough of
// TDS 7.4 for FreeTDS (ODBC driver and tsql) and runs the statements on a SQLite file.

#include "tests/tdsserver/server/server_log.h"
#include "tests/tdsserver/server/server_options.h"
#include "tests/tdsserver/server/sqlite_runner.h"
#include "tests/tdsserver/server/tds_server.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    using namespace cap::tds;

    QString error;
    const auto options = ParseServerOptions(QCoreApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 2;
    }
    // Fail at start, not at the first login, when the catalogue cannot be opened.
    if (!SqliteRunner::open(options->settings.catalogueFile, &error)) {
        ServerLog(QStringLiteral("cannot open %1: %2").arg(options->settings.catalogueFile, error));
        return 1;
    }

    TdsServer server(options->settings);
    if (!server.listen(options->port)) {
        ServerLog(QStringLiteral("cannot listen: ") + server.errorString());
        return 1;
    }
    std::printf("listening on 127.0.0.1:%u\n", static_cast<unsigned>(server.port()));
    std::fflush(stdout);
    return app.exec();
}
