#pragma once

#include <QString>

namespace cap::tds {

// An error as the server reports it in an ERROR token.
struct SqlError {
    qint32 number = 50000;
    QString message;
    quint8 severity = 16;
};

// SQL Server's number and wording for a SQLite failure, where SQL Server has one: a missing
// table, a missing column, a syntax error, a broken constraint, a lock. Otherwise number 50000
// with SQLite's own message.
SqlError ErrorFromSqlite(int resultCode, const QString& sqliteMessage);

SqlError UndeclaredVariable(const QString& name);
SqlError UnknownProcedure(const QString& name);
SqlError UnknownPreparedHandle(qint32 handle);
SqlError UnknownDatabase(const QString& name);

} // namespace cap::tds
