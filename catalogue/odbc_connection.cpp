#include "catalogue/odbc_connection.h"

#include "catalogue/odbc_statement.h"

namespace cap {

namespace {

SQLPOINTER IntegerAttribute(SQLULEN value) {
    return reinterpret_cast<SQLPOINTER>(value);
}

} // namespace

std::optional<DriverDiagnostics> OdbcConnection::open(const QString& connectionString,
                                                      int loginTimeoutSeconds) {
    close();
    if (!m_environment || !SQL_SUCCEEDED(SQLSetEnvAttr(m_environment.get(), SQL_ATTR_ODBC_VERSION,
                                                       IntegerAttribute(SQL_OV_ODBC3), 0))) {
        return DriverDiagnostics{};
    }
    m_connection = OdbcHandle(SQL_HANDLE_DBC, m_environment.get());
    if (!m_connection) {
        return DiagnosticsOf(m_environment);
    }
    SQLSetConnectAttr(m_connection.get(), SQL_ATTR_LOGIN_TIMEOUT,
                      IntegerAttribute(static_cast<SQLULEN>(loginTimeoutSeconds)), 0);
    std::vector<SQLWCHAR> text = ToWide(connectionString);
    const SQLRETURN r = SQLDriverConnectW(m_connection.get(), nullptr, text.data(), SQL_NTS,
                                          nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    // The string holds the password; it goes no further than the driver.
    std::fill(text.begin(), text.end(), SQLWCHAR(0));
    if (!SQL_SUCCEEDED(r)) {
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
    return !m_connected || !SQL_SUCCEEDED(r) || dead == SQL_CD_TRUE;
}

void OdbcConnection::close() {
    if (m_connected) {
        SQLDisconnect(m_connection.get());
        m_connected = false;
    }
    m_connection.reset();
}

} // namespace cap
