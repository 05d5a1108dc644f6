#pragma once
// A catalogue connection kept open from one lookup to the next, so that a repeated lookup
// waits for one answer only. It is used on the fetch threads and closed on a thread of its
// own; the GUI thread only holds it.
//
// A kept connection serves a lookup only while the connection string and login timeout
// that shaped it are the same and it has been idle less than CatalogueIdleSeconds. One that
// the server or the network closed meanwhile shows as a lost connection on use; it is then
// replaced once by a new connection, and the lookup goes on as on a first use.

#include "catalogue/catalogue_fetch.h"
#include "catalogue/odbc_connection.h"

#include <QByteArray>

#include <chrono>
#include <memory>
#include <mutex>

namespace cap {

class KeptConnection {
public:
    // The lookup on the kept connection when it suits the request, else on a new one, which
    // is kept after a lookup that succeeded. A connection is never shared: while another
    // fetch still uses it (one given up at its deadline), this one runs on a connection of
    // its own that it closes.
    FetchOutcome fetch(const FetchRequest& request, FetchProgress* progress = nullptr);

    // Logs out now, on the calling thread, unless a fetch is using the connection.
    void close();

    bool isOpen();

private:
    using Clock = std::chrono::steady_clock;

    // Under the lock.
    bool suits(const QByteArray& shape, int idleSeconds) const;
    FetchOutcome fetchOnNew(const FetchRequest& request, FetchProgress* progress);
    void keepOrClose(const FetchOutcome& outcome, const QByteArray& shape, int idleSeconds);

    std::mutex m_mutex; // held for the whole of a fetch
    OdbcConnection m_connection;
    QByteArray m_shape; // a digest of what shaped the connection; never the password itself
    Clock::time_point m_lastUse;
};

// Closes the connection on a thread of its own, counted among the fetch threads so that an
// exit does not run static destructors under it.
void CloseInBackground(std::shared_ptr<KeptConnection> connection);

} // namespace cap
