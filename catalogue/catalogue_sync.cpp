#include "catalogue/catalogue_sync.h"

#include "catalogue/carriable_values.h"
#include "catalogue/connection_string.h"
#include "catalogue/local_catalogue_writer.h"
#include "catalogue/odbc_row.h"
#include "catalogue/odbc_statement.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace cap {

namespace {

QString UniqueConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("capcalc-sync-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Only parts that a lookup could find: approved, with a supplier.
QString CopyQueryText() {
    return QStringLiteral("SELECT * FROM cap INNER JOIN Supplier ON cap.SupplierID = "
                          "Supplier.id WHERE checked = 1 ORDER BY vipclass");
}

constexpr int kProgressEvery = 1000;

SyncOutcome ServerFailure(LookupPhase phase, const QSqlQuery& query, const QSqlError& error) {
    DriverDiagnostics diagnostics = DiagnosticsOf(error);
    diagnostics.sqlStates = StatementSqlStates(query);
    SyncOutcome outcome;
    outcome.failure = ClassifyFailure(phase, diagnostics);
    return outcome;
}

// Where the result holds each column to copy; nothing when it lacks one.
std::optional<QList<int>> ColumnsToCopy(const QSqlRecord& columns) {
    QList<int> wanted;
    for (const char* name : kLocalPartColumns) {
        wanted.append(columns.indexOf(QLatin1String(name)));
    }
    wanted.append(columns.indexOf(QStringLiteral("Supplier")));
    if (wanted.contains(-1)) {
        return std::nullopt;
    }
    return wanted;
}

// The row holds the wanted columns only, by name.
QString CopyRow(const QSqlRecord& row, LocalCatalogueWriter& writer) {
    LocalPartValues values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = row.value(QLatin1String(kLocalPartColumns[i]));
    }
    const QVariant supplierId = row.value(QStringLiteral("SupplierID"));
    if (QString fault = writer.addSupplier(supplierId, row.value(QStringLiteral("Supplier")));
        !fault.isEmpty()) {
        return fault;
    }
    return writer.addPart(values);
}

SyncOutcome CopyRows(QSqlQuery& query, LocalCatalogueWriter& writer,
                     const std::function<void(qint64)>& progress) {
    const std::optional<QSqlRecord> columns = ResultColumns(query);
    if (!columns) {
        return ServerFailure(LookupPhase::Fetch, query, query.lastError());
    }
    const std::optional<QList<int>> wanted = ColumnsToCopy(*columns);
    if (!wanted) {
        return {LookupFailure::QueryFailed, {}, {}, 0};
    }
    SyncOutcome outcome;
    while (query.next()) {
        const std::optional<QSqlRecord> row = ReadRow(query, *columns, *wanted);
        if (!row) {
            return ServerFailure(LookupPhase::Fetch, query, query.lastError());
        }
        outcome.writeFault = CopyRow(*row, writer);
        if (!outcome.writeFault.isEmpty()) {
            return outcome;
        }
        if (++outcome.parts % kProgressEvery == 0) {
            progress(outcome.parts);
        }
    }
    if (query.lastError().isValid()) {
        return ServerFailure(LookupPhase::Fetch, query, query.lastError());
    }
    progress(outcome.parts);
    return outcome;
}

SyncOutcome RunCopy(QSqlDatabase& db, const CatalogueSettings& settings, const QString& target,
                    const std::function<void(qint64)>& progress) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(CopyQueryText())) {
        return ServerFailure(LookupPhase::Query, query, query.lastError());
    }
    SetQueryTimeout(query, settings.queryTimeoutSeconds);
    if (!query.exec()) {
        return ServerFailure(LookupPhase::Query, query, query.lastError());
    }
    LocalCatalogueWriter writer(target);
    SyncOutcome outcome;
    outcome.writeFault = writer.begin();
    if (outcome.writeFault.isEmpty()) {
        outcome = CopyRows(query, writer, progress);
    }
    query.finish();
    if (outcome.failure == LookupFailure::None && outcome.writeFault.isEmpty()) {
        outcome.writeFault =
            writer.finish({settings.server, settings.database, QDateTime::currentDateTimeUtc()});
    }
    return outcome;
}

} // namespace

SyncOutcome SyncCatalogue(const CatalogueSettings& settings, const QString& password,
                          const QString& target, const std::function<void(qint64)>& progress) {
    if (std::optional<SettingProblem> refused = FirstUncarriableValue(settings, password)) {
        return {LookupFailure::UncarriableValue, std::move(refused), {}, 0};
    }
    const std::optional<QString> connection = CatalogueConnectionString(settings, password);
    if (!connection) {
        return {LookupFailure::UncarriableValue, {}, {}, 0};
    }
    const QString name = UniqueConnectionName();
    SyncOutcome outcome;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        db.setDatabaseName(*connection);
        db.setConnectOptions(CatalogueConnectOptions(settings));
        if (!db.open()) {
            DriverDiagnostics diagnostics = DiagnosticsOf(db.lastError());
            outcome.failure = ClassifyFailure(LookupPhase::Connect, diagnostics);
        } else {
            outcome = RunCopy(db, settings, target, progress);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return outcome;
}

} // namespace cap
