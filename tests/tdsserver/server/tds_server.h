#pragma once

#include "tests/tdsserver/server/server_settings.h"

#include <QTcpServer>

namespace cap::tds {

// Accepts clients on 127.0.0.1 and gives each its own session, all on the one event loop.
class TdsServer : public QObject {
    Q_OBJECT

public:
    explicit TdsServer(ServerSettings settings, QObject* parent = nullptr);

    // Port 0 picks a free port; port() then tells which.
    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

private:
    void acceptClients();

    ServerSettings m_settings;
    QTcpServer m_server;
    quint16 m_nextSpid = 51; // SQL Server numbers user sessions from 51
};

} // namespace cap::tds
