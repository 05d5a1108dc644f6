#pragma once

#include "tds_test_server.h"

#include <QSqlDatabase>
#include <QString>

namespace cap::test {

struct OdbcLogin {
    QString user;
    QString password;
    QString database;
    int timeoutSeconds = 15;
};

// Opens a QODBC connection through the FreeTDS driver to the test server, with the
// connection string form the catalogue client uses: every value in braces, "}" doubled, and
// the login inside the string (Qt 6.4's separate password reaches FreeTDS with a stray NUL).
QSqlDatabase OpenOdbc(const QString& connectionName, quint16 port, const OdbcLogin& login);

OdbcLogin LoginOf(const TdsTestServer& server);

} // namespace cap::test
