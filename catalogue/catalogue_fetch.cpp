#include "catalogue/catalogue_fetch.h"

#include "catalogue/carriable_values.h"
#include "catalogue/connection_string.h"
#include "catalogue/odbc_handle.h"
#include "catalogue/odbc_row.h"
#include "catalogue/odbc_statement.h"
#include "catalogue/record_text.h"

#include <QAtomicInteger>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace cap {

namespace {

// QSqlDatabase keeps connections in a process-wide table by name; two lookups must
// never share one, whichever threads they run on.
QString UniqueConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("capcalc-lookup-%1").arg(counter.fetchAndAddRelaxed(1));
}

struct Failure {
    LookupPhase phase;
    QSqlError error;
    QStringList sqlStates;
    bool reachedTimeLimit = false;
};

FetchOutcome Failed(const Failure& f) {
    DriverDiagnostics diagnostics = DiagnosticsOf(f.error);
    diagnostics.sqlStates = f.sqlStates;
    diagnostics.reachedTimeLimit = f.reachedTimeLimit;
    return {{}, ClassifyFailure(f.phase, diagnostics), {}};
}

// A driver that gives up at its time limit does not always say that it was the limit.
bool Reached(const QElapsedTimer& clock, int seconds) {
    return clock.elapsed() >= qint64(seconds) * 1000 - 50;
}

QList<int> CatalogueColumnsIn(const QSqlRecord& columns) {
    QList<int> indexes;
    for (const CatalogueColumn& column : kCatalogueColumns) {
        const int index = columns.indexOf(QLatin1String(column.name));
        if (index >= 0) {
            indexes.append(index);
        }
    }
    return indexes;
}

FetchOutcome ReadRecords(QSqlQuery& query) {
    const auto fetchFailure = [&] {
        return Failed({LookupPhase::Fetch, query.lastError(), StatementSqlStates(query)});
    };
    const std::optional<QSqlRecord> columns = ResultColumns(query);
    if (!columns) {
        return fetchFailure();
    }
    const QList<int> wanted = CatalogueColumnsIn(*columns);
    FetchOutcome outcome;
    // Stepping on past the last row, as a record cursor does, reads the end of the result
    // and spares the driver a cancel request at the server when the statement closes. A
    // row beyond kMaxParts (a server that ignored TOP) is never read.
    while (query.next()) {
        if (outcome.records.size() == kMaxParts) {
            return outcome;
        }
        const std::optional<QSqlRecord> row = ReadRow(query, *columns, wanted);
        if (!row) {
            return fetchFailure();
        }
        outcome.records.append(RecordFromRow(*row));
    }
    return query.lastError().isValid() ? fetchFailure() : outcome;
}

// Tells the watchdog about the statement for as long as its handle lives.
class StatementWatch {
public:
    StatementWatch(FetchProgress* progress, const QSqlQuery& query) : m_progress(progress) {
        if (m_progress) {
            m_progress->statementReady(StatementHandle(query));
        }
    }
    ~StatementWatch() {
        if (m_progress) {
            m_progress->statementDone();
        }
    }
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;

private:
    FetchProgress* m_progress;
};

FetchOutcome RunQuery(QSqlDatabase& db, const FetchRequest& request, FetchProgress* progress) {
    QSqlQuery query(db);
    // A scrollable query makes FreeTDS open a server-side cursor.
    query.setForwardOnly(true);
    if (!query.prepare(CatalogueQueryText())) {
        return Failed({LookupPhase::Query, query.lastError(), StatementSqlStates(query)});
    }
    SetQueryTimeout(query, request.settings.queryTimeoutSeconds);
    const StatementWatch watch(progress, query);
    query.addBindValue(request.query.capacitance);
    query.addBindValue(request.query.voltage);
    query.addBindValue(request.query.unitName);
    QElapsedTimer clock;
    clock.start();
    if (!query.exec()) {
        return Failed({LookupPhase::Query, query.lastError(), StatementSqlStates(query),
                       Reached(clock, request.settings.queryTimeoutSeconds)});
    }
    FetchOutcome outcome = ReadRecords(query);
    query.finish();
    return outcome;
}

FetchOutcome OpenAndRun(const QString& name, const FetchRequest& request, FetchProgress* progress) {
    const std::optional<QString> connection =
        CatalogueConnectionString(request.settings, request.password);
    if (!connection) {
        return {{}, LookupFailure::UncarriableValue, {}};
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    db.setDatabaseName(*connection);
    db.setConnectOptions(CatalogueConnectOptions(request.settings));
    QElapsedTimer clock;
    clock.start();
    if (!db.open()) {
        return Failed({LookupPhase::Connect,
                       db.lastError(),
                       {},
                       Reached(clock, request.settings.loginTimeoutSeconds)});
    }
    if (progress) {
        progress->loggedIn();
    }
    FetchOutcome outcome = RunQuery(db, request, progress);
    db.close();
    return outcome;
}

} // namespace

FetchOutcome FetchCatalogue(const FetchRequest& request, FetchProgress* progress) {
    // Refused before the driver manager is even asked: the driver string names the library
    // it loads.
    if (std::optional<SettingProblem> refused =
            FirstUncarriableValue(request.settings, request.password)) {
        return {{}, LookupFailure::UncarriableValue, std::move(refused)};
    }
    const QString name = UniqueConnectionName();
    FetchOutcome outcome = OpenAndRun(name, request, progress);
    // Only once every QSqlDatabase copy is gone may the name be removed.
    QSqlDatabase::removeDatabase(name);
    return outcome;
}

} // namespace cap
