#include "odbc_connection.h"

namespace cap::test {

namespace {

// FreeTDS 1.3 ends a braced value at the first "};" and keeps a doubled "}" as two
// characters, so a value with "}" does not survive this form; test logins have none.
QString Braced(QString value) {
    value.replace(QLatin1String("}"), QLatin1String("}}"));
    return QLatin1Char('{') + value + QLatin1Char('}');
}

} // namespace

QSqlDatabase OpenOdbc(const QString& connectionName, quint16 port, const OdbcLogin& login) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName);
    db.setDatabaseName(QStringLiteral("DRIVER={FreeTDS};SERVER={127.0.0.1};PORT=%1;DATABASE=%2;"
                                      "UID=%3;PWD=%4;TDS_Version=7.4;ClientCharset=UTF-8;"
                                      "Encryption=request;Timeout=%5;")
                           .arg(Braced(QString::number(port)), Braced(login.database),
                                Braced(login.user), Braced(login.password))
                           .arg(login.timeoutSeconds));
    db.open();
    return db;
}

OdbcLogin LoginOf(const TdsTestServer& server) {
    return {server.options().user, server.options().password, server.options().database};
}

} // namespace cap::test
