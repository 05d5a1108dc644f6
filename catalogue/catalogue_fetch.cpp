#include "catalogue/catalogue_fetch.h"

#include "catalogue/approved_parts.h"
#include "catalogue/carriable_values.h"
#include "catalogue/connection_string.h"
#include "catalogue/freetds_conf.h"
#include "catalogue/odbc_connection.h"
#include "catalogue/odbc_row.h"
#include "catalogue/odbc_statement.h"
#include "catalogue/record_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlRecord>

#include <array>

namespace cap {

namespace {

FetchOutcome Failed(LookupPhase phase, DriverDiagnostics diagnostics, bool reachedTimeLimit) {
    diagnostics.reachedTimeLimit = reachedTimeLimit;
    return FailedFetch(ClassifyFailure(phase, diagnostics));
}

FetchOutcome Failed(LookupPhase phase, const OdbcHandle& handle) {
    return Failed(phase, DiagnosticsOf(handle), false);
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

enum class RowStep { Next, Stop };

// Reads the wanted columns of every row and hands each row to take, which may stop the read
// before the row is read. Stepping on past the last row reads the end of the result and
// spares the driver a cancel request at the server when the statement closes.
template <typename Take>
FetchOutcome ReadRows(const OdbcHandle& statement, const QSqlRecord& columns,
                      const QList<int>& wanted, FetchOutcome outcome, Take take) {
    for (;;) {
        const SQLRETURN r = SQLFetch(statement.get());
        if (r == SQL_NO_DATA) {
            break;
        }
        if (!SQL_SUCCEEDED(r)) {
            return Failed(LookupPhase::Fetch, statement);
        }
        std::optional<QSqlRecord> row;
        if (take(outcome, row) == RowStep::Stop) {
            return outcome;
        }
        row = ReadRow(statement.get(), columns, wanted);
        if (!row) {
            return Failed(LookupPhase::Fetch, statement);
        }
        take(outcome, row);
    }
    // The procedure's status and its end follow the rows in the same answer; reading them
    // leaves nothing for a cancel to discard.
    while (SQL_SUCCEEDED(SQLMoreResults(statement.get()))) {
    }
    return outcome;
}

FetchOutcome ReadRecords(const OdbcHandle& statement) {
    const std::optional<QSqlRecord> columns = ResultColumns(statement.get());
    if (!columns) {
        return Failed(LookupPhase::Fetch, statement);
    }
    // A row beyond kMaxParts (a server that ignored TOP) is never read.
    return ReadRows(statement, *columns, CatalogueColumnsIn(*columns), {},
                    [](FetchOutcome& outcome, const std::optional<QSqlRecord>& row) {
                        if (!row) {
                            return outcome.records.size() == kMaxParts ? RowStep::Stop
                                                                       : RowStep::Next;
                        }
                        outcome.records.append(RecordFromRow(*row));
                        return RowStep::Next;
                    });
}

// The selection's columns by their place in the result; nothing when the result lacks one.
std::optional<QList<int>> ApprovedPartColumnsIn(const QSqlRecord& columns) {
    QList<int> indexes;
    for (const char* name : kApprovedPartColumns) {
        const int index = columns.indexOf(QLatin1String(name));
        if (index < 0) {
            return std::nullopt;
        }
        indexes.append(index);
    }
    const int ripple = columns.indexOf(QLatin1String(kRippleColumn));
    if (ripple < 0) {
        return std::nullopt;
    }
    indexes.append(ripple);
    return indexes;
}

CataloguePart PartFromRow(const QSqlRecord& row) {
    std::array<QVariant, kApprovedPartColumns.size()> values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = row.value(QLatin1String(kApprovedPartColumns[i]));
    }
    return PartFromValues(values);
}

FetchOutcome ReadApprovedParts(const OdbcHandle& statement, const FetchRequest& request,
                               FetchProgress* progress) {
    const std::optional<QSqlRecord> columns = ResultColumns(statement.get());
    if (!columns) {
        return Failed(LookupPhase::Fetch, statement);
    }
    const std::optional<QList<int>> wanted = ApprovedPartColumnsIn(*columns);
    if (!wanted) {
        return FailedFetch(LookupFailure::QueryFailed);
    }
    return ReadRows(statement, *columns, *wanted, {},
                    [&](FetchOutcome& outcome, const std::optional<QSqlRecord>& row) {
                        if (!row) {
                            return RowStep::Next;
                        }
                        outcome.parts.push_back(PartFromRow(*row));
                        outcome.ripples.push_back(
                            PartText(row->value(QLatin1String(kRippleColumn))));
                        const auto read = qint64(outcome.parts.size());
                        if (read % kPartsProgressStep == 0) {
                            if (progress) {
                                progress->rowsArriving();
                            }
                            if (request.partsRead) {
                                request.partsRead(read);
                            }
                        }
                        return RowStep::Next;
                    });
}

// Tells the watchdog about the statement for as long as its handle lives.
class StatementWatch {
public:
    StatementWatch(FetchProgress* progress, SQLHANDLE statement) : m_progress(progress) {
        if (m_progress) {
            m_progress->statementReady(statement);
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

// The three values, bound as texts for the life of the statement.
class BoundValues {
public:
    explicit BoundValues(const LookupQuery& query)
        : m_values{ToWide(query.capacitance), ToWide(query.voltage), ToWide(query.unitName)} {}

    bool bindTo(SQLHANDLE statement) {
        for (std::size_t i = 0; i < m_values.size(); ++i) {
            std::vector<SQLWCHAR>& value = m_values[i];
            const auto characters =
                static_cast<SQLULEN>(std::max<std::size_t>(value.size() - 1, 1));
            m_lengths[i] = SQL_NTS;
            const SQLRETURN r = SQLBindParameter(
                statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR,
                SQL_WVARCHAR, characters, 0, value.data(),
                static_cast<SQLLEN>(value.size() * sizeof(SQLWCHAR)), &m_lengths[i]);
            if (!SQL_SUCCEEDED(r)) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<std::vector<SQLWCHAR>, 3> m_values;
    std::array<SQLLEN, 3> m_lengths{};
};

} // namespace

FetchOutcome QueryCatalogue(const OdbcConnection& connection, const FetchRequest& request,
                            FetchProgress* progress) {
    const OdbcHandle statement(SQL_HANDLE_STMT, connection.handle());
    if (!statement) {
        return Failed(LookupPhase::Query, DiagnosticsOf(OdbcHandle()), false);
    }
    SetQueryTimeout(statement.get(), request.settings.queryTimeoutSeconds);
    const bool lookup = request.scope == FetchScope::Lookup;
    // The selection's query has no values to bind.
    BoundValues values(request.query);
    if (lookup && !values.bindTo(statement.get())) {
        return Failed(LookupPhase::Query, statement);
    }
    // Declared after the handle, so the watchdog lets go of it before it is freed.
    const StatementWatch watch(progress, statement.get());
    std::vector<SQLWCHAR> text = ToWide(lookup ? CatalogueQueryText() : ApprovedPartsQueryText());
    QElapsedTimer clock;
    clock.start();
    // Executed directly, the parameters travel with the text in one request: no prepare
    // and no unprepare at the server.
    const SQLRETURN r = SQLExecDirectW(statement.get(), text.data(), SQL_NTS);
    if (!SQL_SUCCEEDED(r)) {
        return Failed(LookupPhase::Query, DiagnosticsOf(statement),
                      Reached(clock, request.settings.queryTimeoutSeconds));
    }
    return lookup ? ReadRecords(statement) : ReadApprovedParts(statement, request, progress);
}

namespace {

// What keeps the configuration file's section from being written: a value that would end
// its line, a CA bundle in a temporary folder whose path would, else a CA file that cannot
// be read.
FetchOutcome SectionRefused(const CatalogueSettings& s) {
    const QList<QPair<const char*, const QString*>> lines = {
        {"CatalogueServer", &s.server},
        {"CatalogueDriver", &s.driver},
        {"CatalogueDatabase", &s.database},
    };
    for (const auto& [key, value] : lines) {
        if (!OnOneLine(*value)) {
            return FailedFetch(LookupFailure::BadSetting,
                               SettingProblem{QLatin1String(key),
                                              QCoreApplication::translate(
                                                  "Catalogue", "含有控制字符，请改正这个设置。")});
        }
    }
    if (CaBundlePathOffItsLine(s)) {
        return FailedFetch(
            LookupFailure::BadSetting,
            SettingProblem{QStringLiteral("CatalogueCAFile"),
                           QCoreApplication::translate(
                               "Catalogue",
                               "这个文件要与系统的 CA 证书合为一个文件，放在临时文件夹 %1 中，"
                               "而这个文件夹的路径太长或含有“;”“#”，写不进 FreeTDS 的配置文件。"
                               "请把环境变量 TMPDIR 设为一个较短、不含这些字符的文件夹。")
                               .arg(QDir::tempPath())});
    }
    return FailedFetch(
        LookupFailure::BadSetting,
        SettingProblem{QStringLiteral("CatalogueCAFile"),
                       QCoreApplication::translate("Catalogue",
                                                   "无法读取这个文件。请填写一个可读的 PEM 格式 CA "
                                                   "证书文件的完整路径。")});
}

// Whether a connection of these settings, with a login name of its own and no password,
// gets as far as the login: nothing secret reaches the server it tries.
bool ReachesTheLogin(CatalogueSettings probe) {
    probe.user = QStringLiteral("capcalc-certificate-probe");
    const std::optional<ConnectTarget> target = CatalogueConnectTarget(probe, QString());
    if (!target || !WriteFreeTdsSection(probe)) {
        return false;
    }
    OdbcConnection connection;
    const std::optional<DriverDiagnostics> probed =
        connection.open(*target, probe.loginTimeoutSeconds);
    return !probed || ClassifyFailure(LookupPhase::Connect, *probed) == LookupFailure::LoginRefused;
}

// FreeTDS reports a refused certificate as it reports a server that offers no TLS (20002,
// connection failed). Two probes tell them apart: one that demands TLS but accepts any
// certificate reaches the login only where the certificate was the fault; one that
// accepts a connection in the clear reaches it where the server offers no TLS.
std::optional<LookupFailure> RefusedBeforeTheLogin(const FetchRequest& request,
                                                   const DriverDiagnostics& failure) {
    const CatalogueSettings& s = request.settings;
    if (!IsFreeTdsDriver(s.driver) || !failure.nativeCodes.contains(QLatin1String("20002"))) {
        return std::nullopt;
    }
    CatalogueSettings probe = s;
    probe.trustServerCertificate = true;
    probe.caFile.clear();
    if (!s.trustServerCertificate) {
        probe.encrypt = CatalogueEncrypt::Require;
        if (ReachesTheLogin(probe)) {
            return LookupFailure::ServerIdentityUnconfirmed;
        }
    }
    if (DemandsEncryption(s)) {
        probe.encrypt = CatalogueEncrypt::Off;
        if (ReachesTheLogin(probe)) {
            return LookupFailure::ServerWithoutEncryption;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<FetchOutcome> ConnectCatalogue(OdbcConnection& connection,
                                             const FetchRequest& request) {
    const std::optional<ConnectTarget> target =
        CatalogueConnectTarget(request.settings, request.password);
    if (!target) {
        return FetchOutcome{{}, LookupFailure::UncarriableValue, {}};
    }
    if (IsFreeTdsDriver(request.settings.driver) && !WriteFreeTdsSection(request.settings)) {
        return SectionRefused(request.settings);
    }
    QElapsedTimer clock;
    clock.start();
    if (std::optional<DriverDiagnostics> failure =
            connection.open(*target, request.settings.loginTimeoutSeconds)) {
        if (const std::optional<LookupFailure> refused = RefusedBeforeTheLogin(request, *failure)) {
            return FetchOutcome{{}, *refused, {}};
        }
        return Failed(LookupPhase::Connect, std::move(*failure),
                      Reached(clock, request.settings.loginTimeoutSeconds));
    }
    return std::nullopt;
}

FetchOutcome FailedFetch(LookupFailure failure, std::optional<SettingProblem> problem) {
    FetchOutcome outcome;
    outcome.failure = failure;
    outcome.uncarriable = std::move(problem);
    return outcome;
}

FetchOutcome FetchCatalogue(const FetchRequest& request, FetchProgress* progress) {
    // Refused before the driver manager is even asked: the driver string names the library
    // it loads.
    if (std::optional<SettingProblem> refused =
            FirstUncarriableValue(request.settings, request.password)) {
        return FailedFetch(LookupFailure::UncarriableValue, std::move(refused));
    }
    OdbcConnection connection;
    if (std::optional<FetchOutcome> failed = ConnectCatalogue(connection, request)) {
        return *failed;
    }
    if (progress) {
        progress->loggedIn();
    }
    return QueryCatalogue(connection, request, progress);
}

} // namespace cap
