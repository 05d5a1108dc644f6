/*
 * Runs a TDS test server on a newly seeded catalogue in a temporary folder, and turns its options
 * into client settings and its request log into one list per session. start() comes first: the
 * port in settings() is that of the started server, and the log's path is handed over at the
 * start.
 */
#include "catalogue_test_server.h"

#include <QFile>
#include <QMap>
#include <QTcpServer>

namespace cap::test {

bool CatalogueTestServer::start(const QStringList& extraArguments, const QString& password) {
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    cap::test::TdsServerOptions options;
    options.catalogueFile = m_folder.filePath(QStringLiteral("catalogue.db"));
    options.extraArguments = extraArguments;
    // An empty password keeps the default of the options.
    if (!password.isEmpty()) {
        options.password = password;
    }
    options.extraArguments << QStringLiteral("--stats-file") << statsFile();
    if (!cap::test::CreateSeededCatalogue(options.catalogueFile, &m_error)) {
        return false;
    }
    if (!m_server.start(options)) {
        m_error = m_server.errorString();
        return false;
    }
    return true;
}

CatalogueSettings CatalogueTestServer::settings() const {
    CatalogueSettings s;
    s.driver = QStringLiteral("FreeTDS");
    s.server = QStringLiteral("127.0.0.1");
    s.port = m_server.port();
    s.database = m_server.options().database;
    s.user = m_server.options().user;
    // The server offers no TLS unless a test starts it with it.
    s.encrypt = CatalogueEncrypt::Off;
    s.loginTimeoutSeconds = 5;
    s.queryTimeoutSeconds = 5;
    return s;
}

QString CatalogueTestServer::statsFile() const {
    return m_folder.filePath(QStringLiteral("requests.txt"));
}

QList<QStringList> CatalogueTestServer::requestsBySession() const {
    QFile file(statsFile());
    // Sorted by session number, so interleaved lines come apart: "1 prelogin", "2 prelogin", "1
    // login" give {prelogin, login} and {prelogin}.
    QMap<int, QStringList> sessions;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            // Skips the empty piece after the last line feed.
            if (words.size() == 2) {
                sessions[words[0].toInt()] << QString::fromLatin1(words[1]);
            }
        }
    }
    return sessions.values();
}

QList<QStringList> TricklingPhases() {
    return {{"--trickle-ms", "200", "--trickle", "login"},
            {"--trickle-ms", "50", "--trickle", "rows"}};
}

quint16 ClosedPort() {
    QTcpServer probe;
    // Port 0 lets the system choose a free port, which close() then gives up.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace cap::test
