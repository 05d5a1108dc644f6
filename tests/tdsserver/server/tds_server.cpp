/*
 * Hands each queued TCP connection to a new Session, along with the stored settings and the next
 * session number.
 */
#include "tests/tdsserver/server/tds_server.h"

#include "tests/tdsserver/server/session.h"

#include <QTcpSocket>

namespace cap::tds {

TdsServer::TdsServer(ServerSettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)) {
    connect(&m_server, &QTcpServer::newConnection, this, &TdsServer::acceptClients);
}

bool TdsServer::listen(quint16 port) {
    return m_server.listen(QHostAddress::LocalHost, port);
}

void TdsServer::acceptClients() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        new Session(socket, m_settings, m_nextSpid, this);
        // After 65535 the count returns to 51 rather than 0, so numbers below 51 are not handed
        // out.
        m_nextSpid = m_nextSpid == 0xFFFF ? 51 : static_cast<quint16>(m_nextSpid + 1);
    }
}

} // namespace cap::tds
