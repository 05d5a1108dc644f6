/*
 * Runs catalogue lookups over one connection that stays open between them, as long as the
 * connection details match and the last use is recent enough. A fetch takes the mutex, reuses or
 * replaces the connection, queries, and then keeps or closes it by the outcome. The mutex is only
 * ever tried, so no caller waits for a lookup under way.
 */
#include "catalogue/kept_connection.h"

#include "catalogue/carriable_values.h"
#include "catalogue/connection_string.h"
#include "catalogue/timed_fetch.h"

#include <QCryptographicHash>

namespace cap {

namespace {

// The digest lets a change of login details be noticed without keeping the password in m_shape.
// The line break after each part keeps "ab", "c" apart from "a", "bc".
QByteArray ShapeOf(const ConnectTarget& target, const CatalogueSettings& settings) {
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const QString& part :
         {target.connectionString, target.dataSource, target.user, target.password}) {
        digest.addData(part.toUtf8());
        digest.addData(QByteArrayView("\n"));
    }
    digest.addData(QByteArray::number(settings.loginTimeoutSeconds));
    return digest.result();
}

// Only a connection that broke is worth a second try; a refused query would be refused
// again, and a timeout has used up the lookup's time.
bool WentStale(const FetchOutcome& outcome, const OdbcConnection& connection) {
    // A broken connection can also surface as a failed query, so the connection itself is asked.
    return outcome.failure == LookupFailure::ConnectionLost ||
           (outcome.failure == LookupFailure::QueryFailed && connection.isDead());
}

} // namespace

FetchOutcome KeptConnection::fetch(const FetchRequest& request, FetchProgress* progress) {
    if (std::optional<SettingProblem> refused =
            FirstUncarriableValue(request.settings, request.password)) {
        return FailedFetch(LookupFailure::UncarriableValue, std::move(refused));
    }
    const std::optional<ConnectTarget> text =
        CatalogueConnectTarget(request.settings, request.password);
    // A lookup that finds the connection busy goes through FetchCatalogue without it, as does one
    // whose settings allow no idle time.
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!text || !lock.owns_lock() || request.settings.idleSeconds <= 0) {
        return FetchCatalogue(request, progress);
    }
    const int idleSeconds = request.settings.idleSeconds;
    const QByteArray shape = ShapeOf(*text, request.settings);
    if (!suits(shape, idleSeconds)) {
        m_connection.close();
        FetchOutcome outcome = fetchOnNew(request, progress);
        keepOrClose(outcome, shape, idleSeconds);
        return outcome;
    }
    if (progress) {
        // An open connection needs no login, so that stage is reported as passed at once.
        progress->loggedIn();
    }
    FetchOutcome outcome = QueryCatalogue(m_connection, request, progress);
    // Tried again once only: the second outcome stands, whatever it is. Progress steps back to
    // connecting first.
    if (WentStale(outcome, m_connection)) {
        m_connection.close();
        if (progress) {
            progress->connecting();
        }
        outcome = fetchOnNew(request, progress);
    }
    keepOrClose(outcome, shape, idleSeconds);
    return outcome;
}

bool KeptConnection::suits(const QByteArray& shape, int idleSeconds) const {
    // With 60 idle seconds, a connection last used 59 seconds ago is reused and one used 60
    // seconds ago is not.
    return m_connection.isOpen() && shape == m_shape &&
           Clock::now() - m_lastUse < std::chrono::seconds(idleSeconds);
}

FetchOutcome KeptConnection::fetchOnNew(const FetchRequest& request, FetchProgress* progress) {
    if (std::optional<FetchOutcome> failed = ConnectCatalogue(m_connection, request)) {
        return *failed;
    }
    if (progress) {
        progress->loggedIn();
    }
    return QueryCatalogue(m_connection, request, progress);
}

void KeptConnection::keepOrClose(const FetchOutcome& outcome, const QByteArray& shape,
                                 int idleSeconds) {
    // Any failure closes the connection, so the one kept has always just answered a lookup. The
    // idle time counts from the end of that lookup.
    if (outcome.failure != LookupFailure::None || idleSeconds <= 0) {
        m_connection.close();
        m_shape.clear();
        return;
    }
    m_shape = shape;
    m_lastUse = Clock::now();
}

void KeptConnection::close() {
    // During a fetch this does nothing, and the fetch itself decides whether to keep the
    // connection.
    const std::unique_lock lock(m_mutex, std::try_to_lock);
    if (lock.owns_lock()) {
        m_connection.close();
        m_shape.clear();
    }
}

bool KeptConnection::isOpen() {
    const std::unique_lock lock(m_mutex, std::try_to_lock);
    // A held lock counts as open, since the connection cannot be examined while another thread
    // uses it.
    return !lock.owns_lock() || m_connection.isOpen();
}

void CloseInBackground(std::shared_ptr<KeptConnection> connection) {
    if (connection) {
        // The task owns a share of the object, so it lives until close has run even if the caller
        // lets go.
        RunOnFetchThread([connection = std::move(connection)] { connection->close(); });
    }
}

} // namespace cap
