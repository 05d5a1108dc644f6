#include "catalogue/catalogue_fetch.h"

#include "catalogue/connection_string.h"
#include "catalogue/odbc_statement.h"
#include "catalogue/record_text.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// QSqlDatabase keeps connections in a process-wide table by name; two lookups must
// never share one, whichever threads they run on.
QString uniqueConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("capcalc-lookup-%1").arg(counter.fetchAndAddRelaxed(1));
}

FetchOutcome failed(LookupPhase phase, const QSqlError& error, QStringList sqlStates = {}) {
    FetchOutcome outcome;
    outcome.diagnostics = DiagnosticsOf(error);
    outcome.diagnostics.sqlStates = std::move(sqlStates);
    outcome.failure = ClassifyFailure(phase, outcome.diagnostics);
    return outcome;
}

FetchOutcome runQuery(QSqlDatabase& db, const FetchRequest& request) {
    QSqlQuery query(db);
    // A scrollable query makes FreeTDS open a server-side cursor.
    query.setForwardOnly(true);
    if (!query.prepare(CatalogueQueryText()))
        return failed(LookupPhase::Query, query.lastError(), StatementSqlStates(query));
    SetQueryTimeout(query, request.settings.queryTimeoutSeconds);
    query.addBindValue(request.query.capacitance);
    query.addBindValue(request.query.voltage);
    query.addBindValue(request.query.unitName);
    if (!query.exec())
        return failed(LookupPhase::Query, query.lastError(), StatementSqlStates(query));

    FetchOutcome outcome;
    while (outcome.records.size() < kMaxParts && query.next())
        outcome.records.append(RecordFromRow(query.record()));
    if (outcome.records.size() < kMaxParts && query.lastError().isValid())
        return failed(LookupPhase::Fetch, query.lastError(), StatementSqlStates(query));
    query.finish();
    return outcome;
}

FetchOutcome openAndRun(const QString& name, const FetchRequest& request) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    db.setDatabaseName(CatalogueConnectionString(request.settings, request.password));
    db.setConnectOptions(CatalogueConnectOptions(request.settings));
    if (!db.open())
        return failed(LookupPhase::Connect, db.lastError());
    FetchOutcome outcome = runQuery(db, request);
    db.close();
    return outcome;
}

} // namespace

FetchOutcome FetchCatalogue(const FetchRequest& request) {
    const QString name = uniqueConnectionName();
    FetchOutcome outcome = openAndRun(name, request);
    // Only once every QSqlDatabase copy is gone may the name be removed.
    QSqlDatabase::removeDatabase(name);
    return outcome;
}
