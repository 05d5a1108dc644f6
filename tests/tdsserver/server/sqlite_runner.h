#pragma once

#include "tests/tdsserver/server/result_set.h"
#include "tests/tdsserver/server/sql_error.h"

#include <QHash>

#include <memory>
#include <optional>

struct sqlite3;

namespace cap::tds {

struct StatementOutcome {
    bool hasResult = false; // the statement yields columns (even with no rows)
    ResultSet result;
    quint64 rowCount = 0; // rows returned or changed
    quint16 command = 0;  // DoneCommand of the statement
    std::optional<SqlError> error;
};

// Parameter values by their name as the statement writes it ("@P1"), compared without case.
using ParameterValues = QHash<QString, QVariant>;

// One connection to the catalogue file. Each session owns its own, so a transaction or a
// failing statement of one client does not touch the others.
class SqliteRunner {
public:
    static std::unique_ptr<SqliteRunner> open(const QString& path, QString* error);
    ~SqliteRunner();
    SqliteRunner(const SqliteRunner&) = delete;
    SqliteRunner& operator=(const SqliteRunner&) = delete;

    // Runs one statement already in SQLite's dialect and collects its whole result.
    StatementOutcome run(const QString& statement, const ParameterValues& parameters);

    // The columns a statement would yield, without running it: what sp_prepare reports.
    // Empty for a statement without result columns or one that does not compile.
    QList<Column> describe(const QString& statement);

private:
    explicit SqliteRunner(sqlite3* db) : m_db(db) {}

    sqlite3* m_db;
};

} // namespace cap::tds
