#pragma once
// A small HTTP server for tests: it listens on 127.0.0.1 on a free port, records the
// request line of every request it receives, in order, and answers each with a small
// page. Requests for /favicon.ico, which browsers make on their own after a page, are
// answered 404 and not recorded, so that requestLines() holds only the pages asked for.
// Each answer closes its connection, so every request arrives on a connection of its own.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace cap::test {

// The request line of a GET for a path and query, as the recorder records it.
QString RequestLine(const QString& pathAndQuery);

class HttpRecorder : public QObject {
    Q_OBJECT

public:
    explicit HttpRecorder(QObject* parent = nullptr);

    bool isListening() const;
    quint16 port() const;
    QString hostAndPort() const; // "127.0.0.1:PORT"

    // Request lines as received, e.g. "GET /cap/viewcap.asp?id=&type=A%26B HTTP/1.1".
    QStringList requestLines() const;
    void clearRequestLines();

    // Answers requests for this path (query left out) with this HTML instead of the
    // default page.
    void setPage(const QString& path, const QByteArray& html);

    // Runs an event loop until at least count request lines are recorded or the time is
    // up; true if they are in.
    bool waitForRequests(int count, int timeoutMs);

signals:
    void requestRecorded(const QString& requestLine);

private:
    void acceptConnections();
    void readRequest(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QString& requestLine);
    QByteArray bodyFor(const QString& path) const;

    QTcpServer m_server;
    QStringList m_requestLines;
    QHash<QString, QByteArray> m_pages;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

} // namespace cap::test
