#include "catalogue/catalogue_sync.h"

#include "catalogue/carriable_values.h"
#include "catalogue/catalogue_fetch.h"
#include "catalogue/local_catalogue_writer.h"
#include "catalogue/odbc_connection.h"
#include "catalogue/odbc_row.h"
#include "catalogue/odbc_statement.h"

#include "catalogue/timed_fetch.h"

#include <QSqlRecord>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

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

using Clock = std::chrono::steady_clock;

// Rows on their way from the server's thread to the writing one. The server's thread may
// be held in the driver for as long as the server likes; the writing thread gives up at
// its deadline, and the server's thread then ends on its own.
struct RowChannel {
    static constexpr std::size_t kMaxWaiting = 1000;

    std::mutex mutex;
    std::condition_variable changed;
    bool loggedIn = false;
    std::deque<QSqlRecord> rows;
    std::optional<SyncOutcome> end; // the server's part is over, with its failure if any
    SQLHANDLE statement = nullptr;  // for a cancel; valid while set
    bool givenUp = false;

    void setLoggedIn() {
        const std::lock_guard lock(mutex);
        loggedIn = true;
        changed.notify_all();
    }
    void setStatement(SQLHANDLE handle) {
        const std::lock_guard lock(mutex);
        statement = handle;
    }
    // False once the writing thread has given up.
    bool push(QSqlRecord row) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return givenUp || rows.size() < kMaxWaiting; });
        if (givenUp) {
            return false;
        }
        rows.push_back(std::move(row));
        changed.notify_all();
        return true;
    }
    void finish(SyncOutcome outcome) {
        const std::lock_guard lock(mutex);
        end = std::move(outcome);
        changed.notify_all();
    }
};

// The statement's handle stays known to the channel only while it lives.
class StatementShown {
public:
    StatementShown(RowChannel& channel, SQLHANDLE statement) : m_channel(channel) {
        m_channel.setStatement(statement);
    }
    ~StatementShown() { m_channel.setStatement(nullptr); }
    StatementShown(const StatementShown&) = delete;
    StatementShown& operator=(const StatementShown&) = delete;

private:
    RowChannel& m_channel;
};

// The server's part, on a fetch thread: the login, the query and its rows, then the end.
SyncOutcome ReadRows(const OdbcConnection& connection, const CatalogueSettings& settings,
                     RowChannel& channel) {
    const OdbcHandle statement(SQL_HANDLE_STMT, connection.handle());
    if (!statement) {
        return {LookupFailure::QueryFailed, {}, {}, 0};
    }
    SetQueryTimeout(statement.get(), settings.queryTimeoutSeconds);
    const StatementShown shown(channel, statement.get());
    std::vector<SQLWCHAR> text = ToWide(CopyQueryText());
    if (!SQL_SUCCEEDED(SQLExecDirectW(statement.get(), text.data(), SQL_NTS))) {
        return ServerFailure(LookupPhase::Query, statement);
    }
    const std::optional<QSqlRecord> columns = ResultColumns(statement.get());
    if (!columns) {
        return ServerFailure(LookupPhase::Fetch, statement);
    }
    const std::optional<QList<int>> wanted = ColumnsToCopy(*columns);
    if (!wanted) {
        return {LookupFailure::QueryFailed, {}, {}, 0};
    }
    for (;;) {
        const SQLRETURN r = SQLFetch(statement.get());
        if (r == SQL_NO_DATA) {
            return {};
        }
        if (!SQL_SUCCEEDED(r)) {
            return ServerFailure(LookupPhase::Fetch, statement);
        }
        std::optional<QSqlRecord> row = ReadRow(statement.get(), *columns, *wanted);
        if (!row) {
            return ServerFailure(LookupPhase::Fetch, statement);
        }
        if (!channel.push(std::move(*row))) {
            return {};
        }
    }
}

void ServeRows(const CatalogueSettings& settings, const QString& password, RowChannel& channel) {
    SyncOutcome outcome;
    {
        OdbcConnection connection;
        if (std::optional<FetchOutcome> failed =
                ConnectCatalogue(connection, FetchRequest{settings, password, {}})) {
            outcome = {failed->failure, failed->uncarriable, {}, 0};
        } else {
            channel.setLoggedIn();
            outcome = ReadRows(connection, settings, channel);
        }
    } // logged out before the end is told
    channel.finish(outcome);
}

// The writing thread's clock: the login timeout for connecting and logging in, then the
// query timeout for the query and its first kProgressEvery rows, and anew for each further
// kProgressEvery rows and the end. At the deadline the statement under way is cancelled; a
// moment later the copy counts as timed out whatever the server's thread does.
class SyncClock {
public:
    explicit SyncClock(const CatalogueSettings& settings)
        : m_queryTime(std::chrono::seconds(settings.queryTimeoutSeconds)),
          m_deadline(Clock::now() + std::chrono::seconds(settings.loginTimeoutSeconds)) {}

    void restart() { m_deadline = Clock::now() + m_queryTime; }
    // Under the channel's lock: cancels the statement at the deadline; true once the
    // grace after it has passed too.
    bool expired(RowChannel& channel) {
        const Clock::time_point now = Clock::now();
        if (now >= m_deadline && !m_cancelled) {
            m_cancelled = true;
            if (channel.statement) {
                SQLCancel(channel.statement);
            }
        }
        return now >= giveUpAt();
    }
    Clock::time_point nextLook() const { return m_cancelled ? giveUpAt() : m_deadline; }
    bool cancelled() const { return m_cancelled; }

private:
    Clock::time_point giveUpAt() const {
        return m_deadline + std::chrono::milliseconds(kCancelGraceMs);
    }

    std::chrono::seconds m_queryTime;
    Clock::time_point m_deadline;
    bool m_cancelled = false;
};

SyncOutcome TimedOut() {
    return {LookupFailure::TimedOut, {}, {}, 0};
}

// The writing thread's part: every row into the writer as it comes, under the clock.
SyncOutcome WriteRows(RowChannel& channel, const CatalogueSettings& settings,
                      LocalCatalogueWriter& writer, const std::function<void(qint64)>& progress) {
    SyncClock clock(settings);
    SyncOutcome outcome;
    bool begun = false;
    std::unique_lock lock(channel.mutex);
    for (;;) {
        if (channel.loggedIn && !begun) {
            begun = true;
            clock.restart();
            lock.unlock();
            outcome.writeFault = writer.begin();
            lock.lock();
            if (!outcome.writeFault.isEmpty()) {
                return outcome;
            }
        }
        while (!channel.rows.empty()) {
            const QSqlRecord row = std::move(channel.rows.front());
            channel.rows.pop_front();
            channel.changed.notify_all();
            lock.unlock();
            outcome.writeFault = CopyRow(row, writer);
            lock.lock();
            if (!outcome.writeFault.isEmpty()) {
                return outcome;
            }
            if (++outcome.parts % kProgressEvery == 0) {
                progress(outcome.parts);
                clock.restart();
            }
        }
        if (channel.end) {
            if (clock.cancelled()) {
                return TimedOut(); // what a cancelled statement reports is the cancel
            }
            if (channel.end->failure != LookupFailure::None) {
                return *channel.end;
            }
            progress(outcome.parts);
            return outcome;
        }
        if (clock.expired(channel)) {
            return TimedOut();
        }
        channel.changed.wait_until(lock, clock.nextLook());
    }
}

} // namespace

SyncOutcome SyncCatalogue(const CatalogueSettings& settings, const QString& password,
                          const QString& target, const std::function<void(qint64)>& progress) {
    if (std::optional<SettingProblem> refused = FirstUncarriableValue(settings, password)) {
        return {LookupFailure::UncarriableValue, std::move(refused), {}, 0};
    }
    const auto channel = std::make_shared<RowChannel>();
    RunOnFetchThread([channel, settings, password] { ServeRows(settings, password, *channel); });
    LocalCatalogueWriter writer(target);
    SyncOutcome outcome = WriteRows(*channel, settings, writer, progress);
    {
        const std::lock_guard lock(channel->mutex);
        channel->givenUp = true;
        channel->changed.notify_all();
    }
    if (outcome.failure == LookupFailure::None && outcome.writeFault.isEmpty()) {
        outcome.writeFault =
            writer.finish({settings.server, settings.database, QDateTime::currentDateTimeUtc()});
    }
    return outcome;
}

} // namespace cap
