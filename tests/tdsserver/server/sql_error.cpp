/*
 * Turns SQLite failures and the server's own failed lookups into SQL Server error numbers and
 * texts. The message is examined before the result code, because SQLite reports missing tables,
 * missing columns and syntax errors under one general code.
 */
#include "tests/tdsserver/server/sql_error.h"

#include <sqlite3.h>

namespace cap::tds {

namespace {

// The caller must have found the prefix already, as a failed search would shift the cut. "no such
// table: files" gives "files".
QString After(const QString& message, const char* prefix) {
    return message.mid(message.indexOf(QLatin1String(prefix)) + qstrlen(prefix)).trimmed();
}

} // namespace

SqlError ErrorFromSqlite(int resultCode, const QString& sqliteMessage) {
    const QString text = QStringLiteral("SQLite: ") + sqliteMessage;
    if (sqliteMessage.startsWith(QLatin1String("no such table:"))) {
        return {208, QStringLiteral("Invalid object name '%1'.")
                         .arg(After(sqliteMessage, "no such table:"))};
    }
    if (sqliteMessage.startsWith(QLatin1String("no such column:"))) {
        return {207, QStringLiteral("Invalid column name '%1'.")
                         .arg(After(sqliteMessage, "no such column:"))};
    }
    if (sqliteMessage.contains(QLatin1String("syntax error")) ||
        sqliteMessage.startsWith(QLatin1String("incomplete input"))) {
        return {102, QStringLiteral("Incorrect syntax (%1).").arg(text)};
    }
    // The low byte is the primary code, so extended codes fall into the same cases: a unique
    // violation, 2067, gives 19, which is SQLITE_CONSTRAINT.
    switch (resultCode & 0xFF) {
    case SQLITE_CONSTRAINT:
        return {547, QStringLiteral("The statement conflicted with a constraint (%1).").arg(text)};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {1222, QStringLiteral("Lock request time out period exceeded (%1).").arg(text)};
    case SQLITE_READONLY:
        return {
            3906,
            QStringLiteral("Failed to update database because it is read-only (%1).").arg(text)};
    // Keeps SQLite's wording, so an unmapped failure can still be diagnosed from the client.
    default:
        return {50000, text};
    }
}

SqlError UndeclaredVariable(const QString& name) {
    // Severity 15 is given here in place of the default 16.
    return {137, QStringLiteral("Must declare the scalar variable \"%1\".").arg(name), 15};
}

SqlError UnknownProcedure(const QString& name) {
    return {2812, QStringLiteral("Could not find stored procedure '%1'.").arg(name)};
}

SqlError UnknownPreparedHandle(qint32 handle) {
    return {8179, QStringLiteral("Could not find prepared statement with handle %1.").arg(handle)};
}

SqlError UnknownDatabase(const QString& name) {
    return {911, QStringLiteral("Database '%1' does not exist. Make sure that the name is entered "
                                "correctly.")
                     .arg(name)};
}

} // namespace cap::tds
