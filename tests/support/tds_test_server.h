#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace cap::test {

// Where the build put the TDS test server, and its seed files in the source tree.
QString TdsServerProgram();
QString TdsSeedSqlPath();
QString TdsSeedScriptPath();

// Writes a fresh catalogue SQLite file from the seed (an older file is replaced).
bool CreateSeededCatalogue(const QString& file, QString* error = nullptr);

struct TdsServerOptions {
    QString catalogueFile;
    QString user = QStringLiteral("capcalc_test");
    QString password = QStringLiteral("Test;Pass=word");
    QString database = QStringLiteral("filedown");
    QStringList extraArguments; // fault switches such as {"--drop-after-rows", "3"}
};

// Runs capcalc-tdsserver on a free port of 127.0.0.1 for the life of the object.
class TdsTestServer {
public:
    TdsTestServer() = default;
    ~TdsTestServer();
    TdsTestServer(const TdsTestServer&) = delete;
    TdsTestServer& operator=(const TdsTestServer&) = delete;

    // Starts the server and waits for its "listening on 127.0.0.1:PORT" line.
    bool start(const TdsServerOptions& options, int timeoutMs = 10000);
    void stop();

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    quint16 port() const { return m_port; }
    const TdsServerOptions& options() const { return m_options; }
    QString errorString() const { return m_error; }

private:
    QProcess m_process;
    TdsServerOptions m_options;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace cap::test
