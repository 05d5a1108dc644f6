/*
 * Runs the server side of TLS without a socket: the caller passes in the client's bytes, and
 * OpenSSL's answer is read back out of a memory buffer for the caller to send. The context with
 * certificate and key is shared, while each channel has its own SSL object. The handshake must be
 * completed before application data can pass, and failures are kept in a flag rather than
 * returned.
 */
#include "tests/tdsserver/server/tls_channel.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

namespace cap::tds {

std::shared_ptr<TlsContext> TlsContext::load(const QString& certificateFile, const QString& keyFile,
                                             QString* error) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    // TLS 1.2, as SQL Server speaks it inside TDS 7.x; no session tickets, which TLS 1.3
    // would send after the handshake, where the client expects its login's answer.
    const bool ok = context && SSL_CTX_set_max_proto_version(context, TLS1_2_VERSION) == 1 &&
                    SSL_CTX_use_certificate_chain_file(
                        context, QFile::encodeName(certificateFile).constData()) == 1 &&
                    SSL_CTX_use_PrivateKey_file(context, QFile::encodeName(keyFile).constData(),
                                                SSL_FILETYPE_PEM) == 1 &&
                    SSL_CTX_check_private_key(context) == 1;
    if (!ok) {
        char reason[256] = {};
        ERR_error_string_n(ERR_get_error(), reason, sizeof(reason));
        *error = QStringLiteral("cannot use %1 and %2: %3")
                     .arg(certificateFile, keyFile, QString::fromLatin1(reason));
        // SSL_CTX_free ignores null, so this also covers a failed SSL_CTX_new.
        SSL_CTX_free(context);
        return nullptr;
    }
    // make_shared could not reach the private constructor.
    return std::shared_ptr<TlsContext>(new TlsContext(context));
}

TlsContext::~TlsContext() {
    SSL_CTX_free(m_context);
}

TlsChannel::TlsChannel(std::shared_ptr<TlsContext> context)
    : m_context(std::move(context)), m_ssl(SSL_new(m_context->get())) {
    // The SSL object owns both memory buffers from here on.
    SSL_set_bio(m_ssl, BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_set_accept_state(m_ssl);
}

TlsChannel::~TlsChannel() {
    SSL_free(m_ssl);
}

QByteArray TlsChannel::pending() {
    QByteArray out;
    char buffer[4096];
    int n = 0;
    // An empty memory buffer makes BIO_read return a value below 1, which ends the loop with
    // everything drained.
    while ((n = BIO_read(SSL_get_wbio(m_ssl), buffer, sizeof(buffer))) > 0) {
        out.append(buffer, n);
    }
    return out;
}

QByteArray TlsChannel::handshake(const QByteArray& fromClient) {
    BIO_write(SSL_get_rbio(m_ssl), fromClient.constData(), static_cast<int>(fromClient.size()));
    const int r = SSL_do_handshake(m_ssl);
    if (r == 1) {
        m_established = true;
    } else {
        const int reason = SSL_get_error(m_ssl, r);
        // Wanting more input is normal between handshake flights; any other reason ends the
        // handshake.
        m_failed = reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE;
    }
    return pending();
}

QByteArray TlsChannel::decrypt(const QByteArray& records) {
    BIO_write(SSL_get_rbio(m_ssl), records.constData(), static_cast<int>(records.size()));
    QByteArray plain;
    char buffer[4096];
    int n = 0;
    while ((n = SSL_read(m_ssl, buffer, sizeof(buffer))) > 0) {
        plain.append(buffer, n);
    }
    // The loop always ends on a result of 0 or less. WANT_READ only means that the complete
    // records are used up, and ZERO_RETURN that the client closed TLS properly.
    const int reason = SSL_get_error(m_ssl, n);
    m_failed = m_failed || (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_ZERO_RETURN);
    return plain;
}

QByteArray TlsChannel::encrypt(const QByteArray& plain) {
    // SSL_write is not defined for zero bytes, so empty input only collects output that is already
    // waiting.
    if (!plain.isEmpty() &&
        SSL_write(m_ssl, plain.constData(), static_cast<int>(plain.size())) <= 0) {
        m_failed = true;
    }
    return pending();
}

} // namespace cap::tds
