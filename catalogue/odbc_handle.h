#pragma once
// The ODBC headers and the statement handle behind a Qt query; only the files that
// talk to ODBC directly include this.

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

class QSqlQuery;

namespace cap {

// The query's ODBC statement handle, or nullptr when it has none.
SQLHANDLE StatementHandle(const QSqlQuery& query);

} // namespace cap
