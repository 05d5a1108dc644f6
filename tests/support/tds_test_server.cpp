/*
 * Builds the catalogue database that the TDS test server reads and runs that server as a child
 * process. CreateSeededCatalogue must have written the file before start is given its path. start
 * passes the options on, then blocks until the server's first output line names the port it chose.
 * Each failure after launch ends in stop, so port() is 0 unless a server has reported its port.
 */
#include "tds_test_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

namespace cap::test {

QString TdsServerProgram() {
    return QStringLiteral(CAPCALC_TDS_SERVER_PROGRAM);
}
QString TdsSeedSqlPath() {
    return QStringLiteral(CAPCALC_TDS_SEED_SQL);
}
QString TdsSeedScriptPath() {
    return QStringLiteral(CAPCALC_TDS_SEED_SCRIPT);
}

bool CreateSeededCatalogue(const QString& file, QString* error) {
    QString ignored;
    QString& message = error ? *error : ignored;
    QFile seed(TdsSeedSqlPath());
    if (!seed.open(QIODevice::ReadOnly)) {
        message = QStringLiteral("cannot read %1").arg(seed.fileName());
        return false;
    }
    const QByteArray script = seed.readAll();
    // The script must run on an empty database; tables left from an older file would clash with
    // it.
    QFile::remove(file);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(file.toUtf8().constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    char* sqliteError = nullptr;
    ok = ok && sqlite3_exec(db, script.constData(), nullptr, nullptr, &sqliteError) == SQLITE_OK;
    if (!ok) {
        // sqliteError is set only when the script failed; when opening failed, the message comes
        // from the handle.
        message = QString::fromUtf8(sqliteError ? sqliteError : sqlite3_errmsg(db));
    }
    sqlite3_free(sqliteError);
    sqlite3_close(db);
    return ok;
}

TdsTestServer::~TdsTestServer() {
    stop();
}

bool TdsTestServer::start(const TdsServerOptions& options, int timeoutMs) {
    // A second start on the same object replaces the running server.
    stop();
    m_options = options;
    QStringList arguments{QStringLiteral("--db"),       options.catalogueFile,
                          QStringLiteral("--port"),     QStringLiteral("0"),
                          QStringLiteral("--user"),     options.user,
                          QStringLiteral("--database"), options.database};
    arguments += options.extraArguments;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The password travels in the environment, so it does not show in the process's argument list.
    environment.insert(QStringLiteral("CAPCALC_TDS_PASSWORD"), options.password);
    m_process.setProcessEnvironment(environment);
    // The server's log goes to the test's own stderr, where a failing test shows it.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(TdsServerProgram(), arguments);
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = m_process.errorString();
        return false;
    }
    static const QRegularExpression listening(
        QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)\\s*$"));
    // One deadline covers the whole wait, since output may come in pieces and each piece ends a
    // waitForReadyRead before the line is complete.
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(static_cast<int>(
                                         qMax<qint64>(1, deadline.remainingTime())))) {
            m_error = QStringLiteral("the server did not report its port");
            stop();
            return false;
        }
    }
    const QRegularExpressionMatch match =
        listening.match(QString::fromLocal8Bit(m_process.readLine()));
    if (!match.hasMatch()) {
        m_error = QStringLiteral("unexpected first line from the server");
        stop();
        return false;
    }
    m_port = static_cast<quint16>(match.captured(1).toUInt());
    return true;
}

void TdsTestServer::stop() {
    if (m_process.state() != QProcess::NotRunning) {
        // The server keeps no state worth a graceful end, and kill() works on every platform.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    m_port = 0;
}

} // namespace cap::test
