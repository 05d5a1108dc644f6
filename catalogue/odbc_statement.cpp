#include "catalogue/odbc_statement.h"

#include "catalogue/odbc_handle.h"

#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

namespace cap {

SQLHANDLE StatementHandle(const QSqlQuery& query) {
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    // Qt 6 names the type by what SQLHANDLE stands for.
    const bool odbcHandle = qstrcmp(handle.typeName(), "SQLHANDLE") == 0 ||
                            handle.metaType() == QMetaType::fromType<void*>();
    if (!handle.isValid() || !odbcHandle) {
        return nullptr;
    }
    return *static_cast<SQLHANDLE const*>(handle.constData());
}

bool SetQueryTimeout(const QSqlQuery& query, int seconds) {
    SQLHANDLE statement = StatementHandle(query);
    if (!statement) {
        return false;
    }
    const auto value = static_cast<SQLULEN>(seconds);
    const SQLRETURN r = SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT,
                                       reinterpret_cast<SQLPOINTER>(value), SQL_IS_UINTEGER);
    return SQL_SUCCEEDED(r);
}

QStringList StatementSqlStates(const QSqlQuery& query) {
    QStringList states;
    SQLHANDLE statement = StatementHandle(query);
    if (!statement) {
        return states;
    }
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        const SQLRETURN r =
            SQLGetDiagRecA(SQL_HANDLE_STMT, statement, record, state, &native, nullptr, 0, &length);
        if (!SQL_SUCCEEDED(r)) {
            break;
        }
        states << QString::fromLatin1(reinterpret_cast<const char*>(state));
    }
    return states;
}

} // namespace cap
