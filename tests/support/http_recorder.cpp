/*
 * Answers HTTP requests on the loopback address from the test's own event loop and keeps their
 * request lines. Each accepted socket gets an empty buffer in m_pending, where its bytes collect
 * until the blank line that ends the headers; the entry is then removed and the answer sent. An
 * entry in m_pending therefore stands for a request not yet answered. Sockets are served only
 * while an event loop runs, which waitForRequests provides.
 */
#include "http_recorder.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace cap::test {

namespace {

constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
const QByteArray kHeaderEnd = QByteArrayLiteral("\r\n\r\n");
const QString kFavicon = QStringLiteral("/favicon.ico");

// "GET /a/b?x=1 HTTP/1.1" gives "/a/b".
QString PathOf(const QString& requestLine) {
    const QString target = requestLine.section(QLatin1Char(' '), 1, 1);
    return target.section(QLatin1Char('?'), 0, 0);
}

// Content-Length counts the bytes of the encoded body, so a page with Chinese text must be passed
// in as UTF-8 already.
QByteArray Response(const QByteArray& status, const QByteArray& body) {
    return QByteArrayLiteral("HTTP/1.1 ") + status +
           QByteArrayLiteral("\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: ") +
           QByteArray::number(body.size()) + QByteArrayLiteral("\r\nConnection: close\r\n\r\n") +
           body;
}

} // namespace

QString RequestLine(const QString& pathAndQuery) {
    return QStringLiteral("GET ") + pathAndQuery + QStringLiteral(" HTTP/1.1");
}

HttpRecorder::HttpRecorder(QObject* parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &HttpRecorder::acceptConnections);
    // Port 0 lets the system pick a free port. A failed listen shows only in isListening.
    m_server.listen(QHostAddress::LocalHost, 0);
}

bool HttpRecorder::isListening() const {
    return m_server.isListening();
}

quint16 HttpRecorder::port() const {
    return m_server.serverPort();
}

QString HttpRecorder::hostAndPort() const {
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

QStringList HttpRecorder::requestLines() const {
    return m_requestLines;
}

void HttpRecorder::clearRequestLines() {
    m_requestLines.clear();
}

void HttpRecorder::setPage(const QString& path, const QByteArray& html) {
    m_pages.insert(path, html);
}

bool HttpRecorder::waitForRequests(int count, int timeoutMs) {
    // Requests already recorded send no further signal, so waiting for one here would last until
    // the timeout.
    if (m_requestLines.size() >= count) {
        return true;
    }
    QEventLoop loop;
    // The loop is the context object: the connection ends with it, and so the lambda cannot run
    // after the locals it refers to are gone.
    connect(this, &HttpRecorder::requestRecorded, &loop, [&] {
        if (m_requestLines.size() >= count) {
            loop.quit();
        }
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return m_requestLines.size() >= count;
}

void HttpRecorder::acceptConnections() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_pending.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpRecorder::readRequest(QTcpSocket* socket) {
    auto pending = m_pending.find(socket);
    if (pending == m_pending.end()) {
        socket->readAll(); // already answered; the rest of the request is not needed
        return;
    }
    // A request may arrive in several pieces, so the end of the headers is searched for in all
    // that has come so far.
    pending->append(socket->readAll());
    const qsizetype headerEnd = pending->indexOf(kHeaderEnd);
    if (headerEnd < 0) {
        if (pending->size() > kMaxHeaderBytes) {
            // The entry goes first, because abort can emit disconnected, whose handler also
            // removes it and would leave this iterator stale.
            m_pending.erase(pending);
            socket->abort();
        }
        return;
    }
    const QByteArray firstLine = pending->left(pending->indexOf("\r\n"));
    m_pending.erase(pending);
    answer(socket, QString::fromLatin1(firstLine));
}

void HttpRecorder::answer(QTcpSocket* socket, const QString& requestLine) {
    const QString path = PathOf(requestLine);
    if (path == kFavicon) {
        socket->write(Response("404 Not Found", QByteArray()));
        socket->disconnectFromHost();
        return;
    }
    // The line is stored before the signal is sent, since waitForRequests counts the list when the
    // signal arrives.
    m_requestLines.append(requestLine);
    socket->write(Response("200 OK", bodyFor(path)));
    socket->disconnectFromHost();
    emit requestRecorded(requestLine);
}

QByteArray HttpRecorder::bodyFor(const QString& path) const {
    const auto page = m_pages.constFind(path);
    if (page != m_pages.cend()) {
        return *page;
    }
    return QByteArrayLiteral("<!DOCTYPE html><html><head><title>recorded</title></head>"
                             "<body>recorded</body></html>");
}

} // namespace cap::test
