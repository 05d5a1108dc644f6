/*
 * Executes statements on one SQLite connection and hands back rows, typed columns or an error as
 * plain values. A run compiles the text, binds the parameters, reads the whole result into memory
 * and only then settles the column types, because these are fitted to the values found. Describing
 * a statement stops after compiling. The runner owns the connection, and compiled statements are
 * released before the call that made them returns.
 */
#include "tests/tdsserver/server/sqlite_runner.h"

#include "tests/tdsserver/server/column_type.h"
#include "tests/tdsserver/server/tokens.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace cap::tds {

namespace {

// How long SQLite keeps retrying a locked database before it reports busy, which the client then
// sees as error 1222.
constexpr int busyTimeoutMs = 2000;

// Finalizes on each return path. This matters for closing too: sqlite3_close refuses a connection
// that still has unfinalized statements.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// A statement starting with WITH counts as a select. Words not listed give commandNone, for which
// run takes no change count.
quint16 CommandOf(const QString& statement) {
    static const QRegularExpression firstWord(QStringLiteral("^\\s*(\\w+)"));
    const QString word = firstWord.match(statement).captured(1).toUpper();
    if (word.startsWith(QLatin1String("SELECT")) || word.startsWith(QLatin1String("WITH"))) {
        return commandSelect;
    }
    if (word == QLatin1String("INSERT")) {
        return commandInsert;
    }
    if (word == QLatin1String("UPDATE")) {
        return commandUpdate;
    }
    if (word == QLatin1String("DELETE")) {
        return commandDelete;
    }
    return commandNone;
}

// Binds integers, doubles, bytes and text; a value of another type, or an empty variant, becomes
// NULL.
std::optional<SqlError> BindParameter(sqlite3_stmt* statement, int index, const QVariant& value) {
    int rc = SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::LongLong:
        rc = sqlite3_bind_int64(statement, index, value.toLongLong());
        break;
    case QMetaType::Double:
        rc = sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the data, which is needed because the local array is
        // gone before the statement runs. The text case relies on the same.
        rc = sqlite3_bind_blob64(statement, index, bytes.constData(),
                                 static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QString: {
        const QByteArray utf8 = value.toString().toUtf8();
        rc = sqlite3_bind_text64(statement, index, utf8.constData(),
                                 static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
        break;
    }
    default:
        rc = sqlite3_bind_null(statement, index);
        break;
    }
    if (rc != SQLITE_OK) {
        return ErrorFromSqlite(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    }
    return std::nullopt;
}

// Names match without regard to case: the key "@P1" and a statement's @p1 both become "@p1".
// SQLite's names include the @, so the keys must as well. A parameter without a value stops the
// run, while a surplus value is ignored.
std::optional<SqlError> BindParameters(sqlite3_stmt* statement, const ParameterValues& values) {
    ParameterValues byLowerName;
    for (auto it = values.begin(); it != values.end(); ++it) {
        byLowerName.insert(it.key().toLower(), it.value());
    }
    const int count = sqlite3_bind_parameter_count(statement);
    // SQLite numbers parameters from 1.
    for (int index = 1; index <= count; ++index) {
        const char* rawName = sqlite3_bind_parameter_name(statement, index);
        const QString name = rawName ? QString::fromUtf8(rawName) : QStringLiteral("?");
        const auto found = byLowerName.constFind(name.toLower());
        if (found == byLowerName.constEnd()) {
            return UndeclaredVariable(name);
        }
        if (auto error = BindParameter(statement, index, found.value())) {
            return error;
        }
    }
    return std::nullopt;
}

// Goes by the type of the individual value, since SQLite lets rows of one column differ. NULL
// becomes an invalid QVariant. Lengths are passed along, so a zero byte does not cut a text short.
QVariant ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default:
        return {};
    }
}

QList<Column> DescribeColumns(sqlite3_stmt* statement, const QList<Row>& rows) {
    QList<Column> columns;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        Column column;
        column.name = QString::fromUtf8(sqlite3_column_name(statement, i));
        // Null for an expression such as count(*), whose type then comes from the values.
        const char* declared = sqlite3_column_decltype(statement, i);
        const auto fromDeclaration =
            declared ? TypeFromDeclaration(QString::fromUtf8(declared)) : std::nullopt;
        column.type = FitToValues(fromDeclaration.value_or(TypeFromValues(rows, i)), rows, i);
        columns.append(column);
    }
    return columns;
}

} // namespace

std::unique_ptr<SqliteRunner> SqliteRunner::open(const QString& path, QString* error) {
    sqlite3* db = nullptr;
    // Without the create flag, a missing file is an error and not a new, empty database.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        // SQLite may hand out a handle even when opening fails, and it must still be closed. The
        // message is copied before that, because it belongs to the handle.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    return std::unique_ptr<SqliteRunner>(new SqliteRunner(db));
}

SqliteRunner::~SqliteRunner() {
    sqlite3_close(m_db);
}

// The statement is compiled but not stepped, so it changes no data. One that fails to compile
// gives an empty list, just like one that returns no columns.
QList<Column> SqliteRunner::describe(const QString& statement) {
    sqlite3_stmt* raw = nullptr;
    const QByteArray utf8 = statement.toUtf8();
    sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &raw, nullptr);
    const StatementPtr compiled(raw);
    return compiled ? DescribeColumns(compiled.get(), {}) : QList<Column>{};
}

StatementOutcome SqliteRunner::run(const QString& statement, const ParameterValues& parameters) {
    StatementOutcome outcome;
    outcome.command = CommandOf(statement);
    sqlite3_stmt* raw = nullptr;
    const QByteArray utf8 = statement.toUtf8();
    // SQLite compiles only the first statement of a text, and the rest is not looked at, so the
    // caller passes one at a time.
    const int prepared =
        sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &raw, nullptr);
    StatementPtr compiled(raw);
    if (prepared != SQLITE_OK) {
        outcome.error = ErrorFromSqlite(prepared, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return outcome;
    }
    if (!compiled) {
        return outcome; // nothing but comments
    }
    // Assigns and tests in one go: the error is stored in the outcome and the branch is taken if
    // there is one.
    if ((outcome.error = BindParameters(compiled.get(), parameters))) {
        return outcome;
    }

    QList<Row> rows;
    const int columnCount = sqlite3_column_count(compiled.get());
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(compiled.get())) == SQLITE_ROW) {
        Row row;
        row.reserve(columnCount);
        for (int i = 0; i < columnCount; ++i) {
            row.append(ColumnValue(compiled.get(), i));
        }
        rows.append(row);
    }
    // A failure halfway discards the rows read so far, as the outcome receives them only after a
    // complete run.
    if (rc != SQLITE_DONE) {
        outcome.error = ErrorFromSqlite(rc, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return outcome;
    }
    // Decided by columns and not rows, so a SELECT that matches nothing still returns its column
    // list.
    outcome.hasResult = columnCount > 0;
    if (outcome.hasResult) {
        outcome.result.columns = DescribeColumns(compiled.get(), rows);
        outcome.rowCount = static_cast<quint64>(rows.size());
        outcome.result.rows = std::move(rows);
    } else if (outcome.command != commandNone) {
        // SQLite keeps the count of the last INSERT, UPDATE or DELETE, so after a CREATE TABLE it
        // would still show an older number; the commandNone test avoids that.
        outcome.rowCount = static_cast<quint64>(sqlite3_changes64(m_db));
    }
    return outcome;
}

} // namespace cap::tds
