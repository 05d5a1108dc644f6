#include "catalogue/connection_string.h"

#include <QStringList>

namespace {

QString keyword(const char* name, const QString& value) {
    return QLatin1String(name) + u'=' + OdbcQuoted(value);
}

// FreeTDS knows "Encryption" with the setting's own three words.
QString freeTdsConnectionString(const CatalogueSettings& s, const QString& password) {
    const QStringList parts = {
        keyword("DRIVER", s.driver),
        keyword("SERVER", s.server),
        keyword("PORT", QString::number(s.port)),
        keyword("DATABASE", s.database),
        keyword("UID", s.user),
        keyword("PWD", password),
        QStringLiteral("TDS_Version=7.4"),
        // Without it Chinese texts come back as "?" and long NVARCHAR values garbled.
        QStringLiteral("ClientCharset=UTF-8"),
        keyword("Encryption", s.encrypt),
        QStringLiteral("Timeout=") + QString::number(s.queryTimeoutSeconds),
    };
    return parts.join(u';') + u';';
}

// Microsoft's driver cannot be told "TLS only where offered"; "no" comes closest,
// since it still encrypts when the server insists.
QString microsoftEncrypt(const QString& encrypt) {
    return encrypt == QLatin1String("require") ? QStringLiteral("yes") : QStringLiteral("no");
}

QString microsoftConnectionString(const CatalogueSettings& s, const QString& password) {
    const QStringList parts = {
        keyword("DRIVER", s.driver),
        keyword("SERVER", QStringLiteral("tcp:%1,%2").arg(s.server).arg(s.port)),
        keyword("DATABASE", s.database),
        keyword("UID", s.user),
        keyword("PWD", password),
        keyword("Encrypt", microsoftEncrypt(s.encrypt)),
    };
    return parts.join(u';') + u';';
}

} // namespace

QString OdbcQuoted(const QString& value) {
    QString quoted = value;
    quoted.replace(u'}', QLatin1String("}}"));
    return u'{' + quoted + u'}';
}

bool IsFreeTdsDriver(const QString& driver) {
    return driver.contains(QLatin1String("freetds"), Qt::CaseInsensitive) ||
           driver.contains(QLatin1String("tdsodbc"), Qt::CaseInsensitive);
}

QString CatalogueConnectionString(const CatalogueSettings& settings, const QString& password) {
    return IsFreeTdsDriver(settings.driver) ? freeTdsConnectionString(settings, password)
                                            : microsoftConnectionString(settings, password);
}

QString CatalogueConnectOptions(const CatalogueSettings& settings) {
    return QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=") +
           QString::number(settings.loginTimeoutSeconds);
}
