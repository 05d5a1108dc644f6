#include "catalogue/catalogue_sync.h"

#include "catalogue/carriable_values.h"
#include "catalogue/catalogue_fetch.h"
#include "catalogue/local_catalogue_writer.h"
#include "catalogue/odbc_connection.h"
#include "catalogue/odbc_row.h"
#include "catalogue/odbc_statement.h"

#include <QSqlRecord>

namespace cap {

namespace {

// Only parts that a lookup could find: approved, with a supplier.
QString CopyQueryText() {
    return QStringLiteral("SELECT * FROM cap INNER JOIN Supplier ON cap.SupplierID = "
                          "Supplier.id WHERE checked = 1 ORDER BY vipclass");
}

constexpr int kProgressEvery = 1000;

SyncOutcome ServerFailure(LookupPhase phase, const OdbcHandle& statement) {
    SyncOutcome outcome;
    outcome.failure = ClassifyFailure(phase, DiagnosticsOf(statement));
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

SyncOutcome CopyRows(const OdbcHandle& statement, LocalCatalogueWriter& writer,
                     const std::function<void(qint64)>& progress) {
    const std::optional<QSqlRecord> columns = ResultColumns(statement.get());
    if (!columns) {
        return ServerFailure(LookupPhase::Fetch, statement);
    }
    const std::optional<QList<int>> wanted = ColumnsToCopy(*columns);
    if (!wanted) {
        return {LookupFailure::QueryFailed, {}, {}, 0};
    }
    SyncOutcome outcome;
    for (;;) {
        const SQLRETURN r = SQLFetch(statement.get());
        if (r == SQL_NO_DATA) {
            break;
        }
        if (!SQL_SUCCEEDED(r)) {
            return ServerFailure(LookupPhase::Fetch, statement);
        }
        const std::optional<QSqlRecord> row = ReadRow(statement.get(), *columns, *wanted);
        if (!row) {
            return ServerFailure(LookupPhase::Fetch, statement);
        }
        outcome.writeFault = CopyRow(*row, writer);
        if (!outcome.writeFault.isEmpty()) {
            return outcome;
        }
        if (++outcome.parts % kProgressEvery == 0) {
            progress(outcome.parts);
        }
    }
    progress(outcome.parts);
    return outcome;
}

SyncOutcome RunCopy(const OdbcConnection& connection, const CatalogueSettings& settings,
                    const QString& target, const std::function<void(qint64)>& progress) {
    const OdbcHandle statement(SQL_HANDLE_STMT, connection.handle());
    if (!statement) {
        return {LookupFailure::QueryFailed, {}, {}, 0};
    }
    SetQueryTimeout(statement.get(), settings.queryTimeoutSeconds);
    std::vector<SQLWCHAR> text = ToWide(CopyQueryText());
    if (!SQL_SUCCEEDED(SQLExecDirectW(statement.get(), text.data(), SQL_NTS))) {
        return ServerFailure(LookupPhase::Query, statement);
    }
    LocalCatalogueWriter writer(target);
    SyncOutcome outcome;
    outcome.writeFault = writer.begin();
    if (outcome.writeFault.isEmpty()) {
        outcome = CopyRows(statement, writer, progress);
    }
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
    OdbcConnection connection;
    if (std::optional<FetchOutcome> failed =
            ConnectCatalogue(connection, FetchRequest{settings, password, {}})) {
        return {failed->failure, failed->uncarriable, {}, 0};
    }
    return RunCopy(connection, settings, target, progress);
}

} // namespace cap
