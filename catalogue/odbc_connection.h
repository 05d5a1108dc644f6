#pragma once
// One ODBC connection through the driver manager: its environment, the connection handle
// and the login. Nothing but the driver's own pre-login and login travels to the server.

#include "catalogue/connection_string.h"
#include "catalogue/lookup_failure.h"
#include "catalogue/odbc_handle.h"

#include <QString>

#include <optional>

namespace cap {

class OdbcConnection {
public:
    OdbcConnection() = default;
    ~OdbcConnection() { close(); }
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Connects and logs in, waiting at most loginTimeoutSeconds of silence; what the driver
    // reported when that fails (the connection then stays closed).
    std::optional<DriverDiagnostics> open(const ConnectTarget& target, int loginTimeoutSeconds);
    // Logs out and frees the handles; nothing when never opened.
    void close();

    bool isOpen() const { return m_connected; }
    // Whether the driver found the connection broken on its last use: FreeTDS reports a
    // request on a connection the server has closed only as an unknown error.
    bool isDead() const;
    SQLHANDLE handle() const { return m_connection.get(); }

private:
    OdbcHandle m_environment{SQL_HANDLE_ENV, SQL_NULL_HANDLE};
    OdbcHandle m_connection;
    bool m_connected = false;
};

} // namespace cap
