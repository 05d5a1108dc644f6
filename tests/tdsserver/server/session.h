#pragma once

#include "tests/tdsserver/server/packet.h"
#include "tests/tdsserver/server/query_handler.h"
#include "tests/tdsserver/server/server_settings.h"
#include "tests/tdsserver/server/tls_channel.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace cap::tds {

// One client connection: PRELOGIN, LOGIN7, then requests until the client goes. Answers are
// held back by the configured delay; an ATTENTION drops the answers still held back and is
// acknowledged at once. A trickling phase sends its answers one byte at a time and, like a
// server that ignores the client, acknowledges an ATTENTION only after them.
class Session : public QObject {
    Q_OBJECT

public:
    Session(QTcpSocket* socket, const ServerSettings& settings, quint16 spid,
            QObject* parent = nullptr);

private:
    enum class State { AwaitPreLogin, Handshake, AwaitLogin, LoggedIn, Closing };

    void readMessages();
    void handle(const Message& message);
    void handlePreLogin(const QByteArray& payload);
    void handleHandshake(const QByteArray& payload);
    void handleLogin(const QByteArray& payload);
    void handleAttention();
    void refuseMessage(const QString& reason);
    void sendReply(Reply reply);
    void send(const QByteArray& tokens, bool cut = false,
              PacketType type = PacketType::TabularResult);
    void write(const QByteArray& packets, bool close, bool encrypt);
    void trickleOneByte();
    bool trickles(PacketType request) const;
    void close();

    QPointer<QTcpSocket> m_socket;
    const ServerSettings& m_settings;
    quint16 m_spid;
    State m_state = State::AwaitPreLogin;
    int m_packetSize = defaultPacketSize;
    MessageAssembler m_assembler;
    std::unique_ptr<QueryHandler> m_queries;
    quint64 m_generation = 0;     // answers held back from an older generation are dropped
    bool m_trickleAnswer = false; // the message being answered is of the trickling phase
    QByteArray m_trickleQueue;
    bool m_closeAfterTrickle = false;
    QTimer* m_trickleTimer = nullptr;
    std::unique_ptr<TlsChannel> m_tls;
    bool m_tlsStream = false;      // the TDS stream travels in TLS records, both ways
    bool m_tlsForAll = false;      // and goes on in them after the login
    QTimer* m_idleTimer = nullptr; // closes a logged-in connection left idle too long
};

} // namespace cap::tds
