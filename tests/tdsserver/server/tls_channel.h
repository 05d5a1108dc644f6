#pragma once
// TLS for one session over memory buffers: the handshake travels inside PRELOGIN packets,
// after it the TDS stream itself is carried in TLS records.

#include <QByteArray>
#include <QString>

#include <memory>

struct ssl_ctx_st;
struct ssl_st;

namespace cap::tds {

// The server's certificate and key, loaded once and shared by every session.
class TlsContext {
public:
    // Nothing, with the reason in *error, when the files cannot be used.
    static std::shared_ptr<TlsContext> load(const QString& certificateFile, const QString& keyFile,
                                            QString* error);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;
    ssl_ctx_st* get() const { return m_context; }

private:
    explicit TlsContext(ssl_ctx_st* context) : m_context(context) {}
    ssl_ctx_st* m_context;
};

class TlsChannel {
public:
    explicit TlsChannel(std::shared_ptr<TlsContext> context);
    ~TlsChannel();
    TlsChannel(const TlsChannel&) = delete;
    TlsChannel& operator=(const TlsChannel&) = delete;

    // Takes the client's handshake bytes; gives what goes back, empty when nothing does.
    // failed() tells a handshake that cannot go on.
    QByteArray handshake(const QByteArray& fromClient);
    bool established() const { return m_established; }
    bool failed() const { return m_failed; }

    // Records from the client to the plain stream, and the plain stream to records.
    QByteArray decrypt(const QByteArray& records);
    QByteArray encrypt(const QByteArray& plain);

private:
    QByteArray pending(); // what OpenSSL wrote for the client

    std::shared_ptr<TlsContext> m_context;
    ssl_st* m_ssl = nullptr;
    bool m_established = false;
    bool m_failed = false;
};

} // namespace cap::tds
