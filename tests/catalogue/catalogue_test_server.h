#pragma once
// A seeded TDS test server and the settings that reach it, for the lookup's tests.

#include "catalogue/catalogue_settings.h"
#include "tds_test_server.h"

#include <QTemporaryDir>

#include <memory>

namespace cap::test {

class CatalogueTestServer {
public:
    // Seeds a fresh catalogue in its own folder and starts a server on it; extra
    // arguments are the server's fault switches. Without a password, the test default's.
    bool start(const QStringList& extraArguments = {}, const QString& password = {});
    // The server goes away, as a machine that was switched off.
    void stop() { m_server.stop(); }

    // Settings that reach this server with FreeTDS and short time limits, with
    // CatalogueEncrypt=off as the server offers no TLS.
    CatalogueSettings settings() const;
    QString password() const { return m_server.options().password; }
    QString errorString() const { return m_error; }
    const QTemporaryDir& folder() const { return m_folder; }

    // What the server was asked, one list per connection in the order they came, such as
    // {"prelogin", "login", "rpc", "closed"}; "closed" once the connection has ended.
    QList<QStringList> requestsBySession() const;

private:
    QString statsFile() const;

    QTemporaryDir m_folder;
    cap::test::TdsTestServer m_server;
    QString m_error;
};

// The server's switches for a server that never falls silent for long: one that trickles
// its login, one that trickles the rows, each for minutes.
QList<QStringList> TricklingPhases();

// A port on 127.0.0.1 that nothing listens on.
quint16 ClosedPort();

} // namespace cap::test
