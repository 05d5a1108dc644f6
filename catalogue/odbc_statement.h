#pragma once
// What Qt 6.4's ODBC driver does not offer, done on the statement's own ODBC handle.

#include <QStringList>

class QSqlQuery;

namespace cap {

// The query timeout, in seconds, of a prepared statement; Qt has no call for it, and
// Microsoft's driver, unlike FreeTDS, knows no connection-string keyword for it.
bool SetQueryTimeout(const QSqlQuery& query, int seconds);

// The SQLSTATEs of the statement's last diagnostic records; Qt passes on the native
// error number of the last record only.
QStringList StatementSqlStates(const QSqlQuery& query);

} // namespace cap
