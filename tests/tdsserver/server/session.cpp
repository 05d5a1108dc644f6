/*
 * Drives one client connection as a state machine: bytes from the socket are decrypted where TLS
 * carries the stream, gathered into messages, and answered according to the current state. Answers
 * go through send, which frames them and applies the delay, and then write, which encrypts them
 * and puts them on the socket or in the trickle queue. State, packet size and TLS flags are shared
 * by these steps, so whether a handler changes them before or after calling send decides how its
 * own answer goes out. Once the state is Closing, no further message is handled.
 */
#include "tests/tdsserver/server/session.h"

#include "tests/tdsserver/server/login.h"
#include "tests/tdsserver/server/prelogin.h"
#include "tests/tdsserver/server/request_record.h"
#include "tests/tdsserver/server/server_log.h"
#include "tests/tdsserver/server/tokens.h"

#include <QTimer>

namespace cap::tds {

namespace {

const char* RequestName(PacketType type) {
    switch (type) {
    case PacketType::PreLogin:
        return "prelogin";
    case PacketType::Login7:
        return "login";
    case PacketType::SqlBatch:
        return "batch";
    case PacketType::Rpc:
        return "rpc";
    case PacketType::Attention:
        return "attention";
    default:
        return "other";
    }
}

} // namespace

// The socket becomes a child and dies with the session. The settings are kept by reference and
// must outlive it. A timer is created only when its option is set, so a null timer pointer means
// the feature is off.
Session::Session(QTcpSocket* socket, const ServerSettings& settings, quint16 spid, QObject* parent)
    : QObject(parent), m_socket(socket), m_settings(settings), m_spid(spid) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &Session::readMessages);
    // Deletion is deferred because this signal can arrive while a method of the session, such as
    // close, is still on the stack.
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        RecordRequest(m_settings.statsFile, m_spid, "closed");
        deleteLater();
    });
    if (m_settings.dropIdleMs > 0) {
        m_idleTimer = new QTimer(this);
        m_idleTimer->setSingleShot(true);
        m_idleTimer->setInterval(m_settings.dropIdleMs);
        connect(m_idleTimer, &QTimer::timeout, this, &Session::close);
    }
    if (m_settings.trickleMs > 0) {
        m_trickleTimer = new QTimer(this);
        m_trickleTimer->setInterval(m_settings.trickleMs);
        connect(m_trickleTimer, &QTimer::timeout, this, &Session::trickleOneByte);
    }
}

// Compares two yes-or-no facts: whether the request belongs to the login, and whether the login is
// the phase to trickle. With Rows configured, a batch gives false == false, so it trickles; a
// LOGIN7 gives true == false, so it does not.
bool Session::trickles(PacketType request) const {
    if (!m_trickleTimer) {
        return false;
    }
    const bool login = request == PacketType::PreLogin || request == PacketType::Login7;
    return login == (m_settings.tricklePhase == TricklePhase::Login);
}

// One read may bring part of a message or several at once, so the assembler keeps the remainder
// and the loop drains what is complete. Decryption comes first because the packet headers are
// themselves inside the TLS stream.
void Session::readMessages() {
    QByteArray bytes = m_socket->readAll();
    if (m_tlsStream) {
        bytes = m_tls->decrypt(bytes);
        if (m_tls->failed()) {
            ServerLog(QStringLiteral("session %1: broken TLS record, closing").arg(m_spid));
            return close();
        }
    }
    m_assembler.feed(bytes);
    // The state is tested before each message because handling one may close the session; messages
    // still buffered are then left unanswered.
    while (m_state != State::Closing) {
        const auto message = m_assembler.next();
        if (!message) {
            break;
        }
        handle(*message);
    }
    if (m_assembler.broken()) {
        ServerLog(QStringLiteral("session %1: malformed packet header, closing").arg(m_spid));
        close();
    }
}

void Session::handle(const Message& message) {
    // Worked out before the message is handled, because a login-only TLS setup clears m_tlsStream
    // on the way to handleLogin.
    const bool encryptedLogin = message.type == PacketType::Login7 && m_tlsStream;
    RecordRequest(m_settings.statsFile, m_spid,
                  encryptedLogin ? "login-tls" : RequestName(message.type));
    // Stopped while a request is being answered, so that a configured delay does not count as idle
    // time; write starts it again.
    if (m_idleTimer) {
        m_idleTimer->stop();
    }
    // Taken ahead of the state switch, so it is acknowledged before login too. m_trickleAnswer
    // keeps the value of the previous message, which lets the acknowledgement trickle along with
    // the answer it follows.
    if (message.type == PacketType::Attention) {
        return handleAttention();
    }
    m_trickleAnswer = trickles(message.type);
    switch (m_state) {
    case State::AwaitPreLogin:
        if (message.type == PacketType::PreLogin && IsPreLogin(message.payload)) {
            return handlePreLogin(message.payload);
        }
        // A login may skip PRELOGIN only where TLS is not offered; otherwise encryption has to be
        // negotiated first.
        if (message.type == PacketType::Login7 && m_settings.tlsOffer == TlsOffer::None) {
            return handleLogin(message.payload);
        }
        return refuseMessage(QStringLiteral("expected PRELOGIN"));
    case State::Handshake:
        if (message.type == PacketType::PreLogin) {
            return handleHandshake(message.payload);
        }
        ServerLog(QStringLiteral("session %1: no TLS handshake, closing").arg(m_spid));
        return close();
    case State::AwaitLogin:
        if (message.type == PacketType::Login7) {
            if (m_settings.tlsOffer == TlsOffer::All && !m_tlsStream) {
                ServerLog(QStringLiteral("session %1: login without TLS, closing").arg(m_spid));
                return close();
            }
            // TLS for the login alone ends with it: the answer goes back in the clear.
            m_tlsStream = m_tlsStream && m_tlsForAll;
            return handleLogin(message.payload);
        }
        return refuseMessage(QStringLiteral("expected LOGIN7"));
    case State::LoggedIn:
        if (message.type == PacketType::SqlBatch) {
            return sendReply(m_queries->sqlBatch(message.payload));
        }
        if (message.type == PacketType::Rpc) {
            return sendReply(m_queries->rpc(message.payload));
        }
        return refuseMessage(QStringLiteral("message type 0x%1 is not supported")
                                 .arg(static_cast<int>(message.type), 2, 16, QLatin1Char('0')));
    case State::Closing:
        return;
    }
}

// Any outcome but NotSupported leads to a handshake. If it is neither On nor Required, m_tlsForAll
// stays false and TLS covers the login alone. The response itself goes out in the clear, since
// m_tlsStream is not yet set.
void Session::handlePreLogin(const QByteArray& payload) {
    const Encryption settled = NegotiatedEncryption(m_settings.tlsOffer, ClientEncryption(payload));
    const bool tls = settled != Encryption::NotSupported;
    m_state = tls ? State::Handshake : State::AwaitLogin;
    m_tlsForAll = settled == Encryption::On || settled == Encryption::Required;
    send(PreLoginResponse(settled));
}

// The client's TLS records come inside PRELOGIN packets, and the answers go back so.
void Session::handleHandshake(const QByteArray& payload) {
    // Kept across calls, because a handshake takes several messages.
    if (!m_tls) {
        m_tls = std::make_unique<TlsChannel>(m_settings.tls);
    }
    const QByteArray answer = m_tls->handshake(payload);
    if (!answer.isEmpty()) {
        send(answer, false, PacketType::PreLogin);
    }
    if (m_tls->failed()) {
        ServerLog(QStringLiteral("session %1: TLS handshake failed, closing").arg(m_spid));
        return close();
    }
    // Set after the send above, so the last handshake answer still travels as a plain PRELOGIN
    // packet. From the next read on, incoming bytes are decrypted.
    if (m_tls->established()) {
        m_tlsStream = true;
        m_state = State::AwaitLogin;
    }
}

void Session::handleLogin(const QByteArray& payload) {
    const auto login = ParseLogin7(payload);
    if (!login) {
        ServerLog(QStringLiteral("session %1: malformed LOGIN7, closing").arg(m_spid));
        return close();
    }
    LoginOutcome outcome = AnswerLogin(*login, m_settings);
    // The database is opened before the acceptance is sent, so a failure to open can still turn
    // the login into a refusal, handled by the same branch below as a rejected user.
    if (outcome.accepted) {
        QString error;
        auto runner = SqliteRunner::open(m_settings.catalogueFile, &error);
        if (!runner) {
            ServerLog(QStringLiteral("cannot open %1: %2").arg(m_settings.catalogueFile, error));
            ByteWriter out;
            WriteError(
                out, {4060, 1, 11, QStringLiteral("Cannot open database: ") + error, QString(), 1});
            WriteDone(out, tokenDone, doneError, commandNone, 0);
            outcome = {false, out.take(), defaultPacketSize};
        } else {
            m_queries = std::make_unique<QueryHandler>(m_settings, std::move(runner), m_spid);
        }
    }
    if (!outcome.accepted) {
        ServerLog(
            QStringLiteral("session %1: login refused for '%2'").arg(m_spid).arg(login->userName));
        // Closing must be set before send: it makes send keep the end-of-message flag, so the
        // client gets a complete refusal before the connection ends.
        m_state = State::Closing;
        return send(outcome.tokens, true);
    }
    // Set before send, because write starts the idle timer only in this state.
    m_state = State::LoggedIn;
    // Framed with the old packet size even when delayed, since send frames at once and holds back
    // only the write.
    send(outcome.tokens);
    // The client sends the next packets in the size just agreed.
    m_packetSize = outcome.packetSize;
}

// Raising the generation disarms the delayed answers: one held back under generation 0 finds 1
// when its timer fires and is dropped, along with any close it carried. Calling write directly
// bypasses the delay.
void Session::handleAttention() {
    ++m_generation;
    ByteWriter out;
    WriteDone(out, tokenDone, doneAttention, commandNone, 0);
    write(FramePackets(PacketType::TabularResult, out.data(), m_packetSize, m_spid), false,
          m_tlsStream);
}

// Leaves the state as it is and the connection open, so the client can still send the expected
// message.
void Session::refuseMessage(const QString& reason) {
    ServerLog(QStringLiteral("session %1: %2").arg(m_spid).arg(reason));
    ByteWriter out;
    WriteError(out,
               {4002, 1, 16, QStringLiteral("The incoming request is not supported: ") + reason,
                QString(), 1});
    WriteDone(out, tokenDone, doneError, commandNone, 0);
    send(out.take());
}

void Session::sendReply(Reply reply) {
    // Read in its own statement, because C++ does not fix the order in which the arguments of one
    // call are evaluated.
    const bool cut = reply.cut();
    send(reply.take(), cut);
}

void Session::send(const QByteArray& tokens, bool cut, PacketType type) {
    // A cut answer (a result stopped on purpose, a refused login) ends the connection; a
    // result cut short also lacks the end-of-message flag, as if the server had died mid-way.
    const bool endOfMessage = !cut || m_state == State::Closing;
    const QByteArray packets = FramePackets(type, tokens, m_packetSize, m_spid, endOfMessage);
    // Whether it goes in TLS records is settled now: a held-back handshake answer stays clear.
    const bool encrypt = m_tlsStream;
    if (m_settings.delayMs <= 0) {
        return write(packets, cut, encrypt);
    }
    const quint64 generation = m_generation;
    QTimer::singleShot(m_settings.delayMs, this, [this, packets, cut, generation, encrypt] {
        if (generation == m_generation) {
            write(packets, cut, encrypt);
        }
    });
}

void Session::write(const QByteArray& clear, bool closeAfter, bool encrypt) {
    if (!m_socket) {
        return;
    }
    // Encrypted here and not in send, so TLS records are made in the order they leave; an answer
    // dropped by an ATTENTION uses up no record.
    const QByteArray packets = encrypt ? m_tls->encrypt(clear) : clear;
    // Whatever follows a trickled answer waits behind it, or the stream would be garbled.
    if (m_trickleAnswer || !m_trickleQueue.isEmpty()) {
        m_trickleQueue += packets;
        // Once a queued answer asks for the close, a later one cannot cancel it.
        m_closeAfterTrickle = m_closeAfterTrickle || closeAfter;
        // The timer exists here: m_trickleAnswer is true only when trickles found one, and the
        // queue is filled only in this branch.
        m_trickleTimer->start();
        return;
    }
    m_socket->write(packets);
    if (closeAfter) {
        close();
    } else if (m_idleTimer && m_state == State::LoggedIn) {
        m_idleTimer->start();
    }
}

// A queue of three bytes takes three ticks; the third empties it, stops the timer and carries out
// a pending close.
void Session::trickleOneByte() {
    if (!m_socket || m_trickleQueue.isEmpty()) {
        m_trickleTimer->stop();
        return;
    }
    m_socket->write(m_trickleQueue.left(1));
    m_trickleQueue.remove(0, 1);
    if (m_trickleQueue.isEmpty()) {
        m_trickleTimer->stop();
        if (m_closeAfterTrickle) {
            close();
        }
    }
}

// Qt sends bytes already written to the socket before it disconnects, so an answer handed over
// just before still arrives. The disconnected signal then deletes the session.
void Session::close() {
    m_state = State::Closing;
    if (m_socket) {
        m_socket->disconnectFromHost();
    }
}

} // namespace cap::tds
