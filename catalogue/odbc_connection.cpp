/*
 * Opens and closes one ODBC login and reports what the driver said when it failed. open() drops an
 * earlier connection, sets the ODBC version on the environment, allocates a connection handle from
 * it and logs in, by connection string or by data source name. m_connected turns true only after a
 * successful login, and close() relies on it to know whether there is a session to end. The
 * environment handle stays through close(), so the same object can be opened again.
 */
#include "catalogue/odbc_connection.h"

#include "catalogue/odbc_statement.h"

namespace cap {

namespace {

SQLPOINTER IntegerAttribute(SQLULEN value) {
    return reinterpret_cast<SQLPOINTER>(value);
}

// Either way the password goes no further than the driver, and its copies are wiped.
SQLRETURN Connect(SQLHANDLE connection, const ConnectTarget& target) {
    // An empty data source name selects the full connection string; otherwise source, user and
    // password are passed separately.
    if (target.dataSource.isEmpty()) {
        std::vector<SQLWCHAR> text = ToWide(target.connectionString);
        const SQLRETURN r = SQLDriverConnectW(connection, nullptr, text.data(), SQL_NTS, nullptr, 0,
                                              nullptr, SQL_DRIVER_NOPROMPT);
        std::fill(text.begin(), text.end(), SQLWCHAR(0));
        return r;
    }
    std::vector<SQLWCHAR> source = ToWide(target.dataSource);
    std::vector<SQLWCHAR> user = ToWide(target.user);
    std::vector<SQLWCHAR> password = ToWide(target.password);
    // Lengths, not terminators: nothing in a value can end it early.
    const auto length = [](const std::vector<SQLWCHAR>& value) {
        // ToWide counts its terminating zero in the size, so "abc" has size 4 and length 3.
        return static_cast<SQLSMALLINT>(value.size() - 1);
    };
    const SQLRETURN r = SQLConnectW(connection, source.data(), length(source), user.data(),
                                    length(user), password.data(), length(password));
    std::fill(password.begin(), password.end(), SQLWCHAR(0));
    return r;
}

} // namespace

std::optional<DriverDiagnostics> OdbcConnection::open(const ConnectTarget& target,
                                                      int loginTimeoutSeconds) {
    close();
    // The version must be set before a connection handle is allocated, or the driver manager
    // refuses the allocation.
    if (!m_environment || !SQL_SUCCEEDED(SQLSetEnvAttr(m_environment.get(), SQL_ATTR_ODBC_VERSION,
                                                       IntegerAttribute(SQL_OV_ODBC3), 0))) {
        return DriverDiagnostics{};
    }
    m_connection = OdbcHandle(SQL_HANDLE_DBC, m_environment.get());
    if (!m_connection) {
        return DiagnosticsOf(m_environment);
    }
    // This takes effect only when set before connecting. Its result is not checked, so a refusal
    // does not stop the login attempt.
    SQLSetConnectAttr(m_connection.get(), SQL_ATTR_LOGIN_TIMEOUT,
                      IntegerAttribute(static_cast<SQLULEN>(loginTimeoutSeconds)), 0);
    const SQLRETURN r = Connect(m_connection.get(), target);
    if (!SQL_SUCCEEDED(r)) {
        // The diagnostic records belong to the handle, so they are copied out before reset() frees
        // it.
        DriverDiagnostics diagnostics = DiagnosticsOf(m_connection);
        m_connection.reset();
        return diagnostics;
    }
    m_connected = true;
    return std::nullopt;
}

bool OdbcConnection::isDead() const {
    SQLUINTEGER dead = SQL_CD_FALSE;
    const SQLRETURN r = SQLGetConnectAttr(m_connection.get(), SQL_ATTR_CONNECTION_DEAD, &dead,
                                          sizeof(dead), nullptr);
    // A connection that was never opened or has been closed counts as dead too.
    return !m_connected || !SQL_SUCCEEDED(r) || dead == SQL_CD_TRUE;
}

void OdbcConnection::close() {
    // A connected handle cannot be freed, so the disconnect comes first.
    if (m_connected) {
        SQLDisconnect(m_connection.get());
        m_connected = false;
    }
    m_connection.reset();
}

} // namespace cap
