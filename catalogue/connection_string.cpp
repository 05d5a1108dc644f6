#include "catalogue/connection_string.h"

#include "catalogue/carriable_values.h"
#include "catalogue/freetds_conf.h"

#include <QStringList>

namespace cap {

namespace {

// ODBC's own rule for a value inside a connection string: in braces, "}" doubled, so
// that ";" or "=" in a password or a host name cannot start another keyword.
// Microsoft's driver follows it.
QString OdbcQuoted(const QString& value) {
    QString quoted = value;
    quoted.replace(u'}', QLatin1String("}}"));
    return u'{' + quoted + u'}';
}

// FreeTDS knows no doubling: a value goes into the braces as it is, and one that holds a
// "}" cannot be carried at all.
std::optional<QString> FreeTdsQuoted(const QString& value) {
    if (UncarriableIn(value, true)) {
        return std::nullopt;
    }
    return u'{' + value + u'}';
}

using Quote = std::optional<QString> (*)(const QString&);

std::optional<QString> OdbcQuote(const QString& value) {
    if (UncarriableIn(value, false)) {
        return std::nullopt;
    }
    return OdbcQuoted(value);
}

struct Keyword {
    const char* name;
    QString value;
};

// "name={value};" for every keyword, or nothing when one value cannot be quoted.
std::optional<QString> Joined(const QList<Keyword>& keywords, Quote quote) {
    QString text;
    for (const Keyword& k : keywords) {
        const std::optional<QString> value = quote(k.value);
        if (!value) {
            return std::nullopt;
        }
        text += QLatin1String(k.name) + u'=' + *value + u';';
    }
    return text;
}

// Where no data source of the process's own can be named (Windows): the login in the
// string. The server, the port, the encryption and the certificate checks come from the section of
// the process's own freetds.conf (freetds_conf.h); FreeTDS knows a query timeout of its own
// ("Timeout").
std::optional<QString> FreeTdsConnectionString(const CatalogueSettings& s,
                                               const QString& password) {
    // The server name goes into the configuration file, but follows the same rule.
    if (!FreeTdsQuoted(s.server)) {
        return std::nullopt;
    }
    return Joined(
        {
            {"DRIVER", s.driver},
            {"SERVERNAME", FreeTdsSectionName(s)},
            {"DATABASE", s.database},
            {"UID", s.user},
            {"PWD", password},
            // Without it Chinese texts come back as "?" and long NVARCHAR values garbled.
            {"ClientCharset", QStringLiteral("UTF-8")},
            {"Timeout", QString::number(s.queryTimeoutSeconds)},
        },
        FreeTdsQuoted);
}

// Microsoft's driver cannot be told "TLS only where offered"; "no" comes closest,
// since it still encrypts when the server insists.
QString MicrosoftEncrypt(const CatalogueSettings& s) {
    return DemandsEncryption(s) ? QStringLiteral("yes") : QStringLiteral("no");
}

std::optional<QString> MicrosoftConnectionString(const CatalogueSettings& s,
                                                 const QString& password) {
    return Joined(
        {
            {"DRIVER", s.driver},
            {"SERVER", QStringLiteral("tcp:%1,%2").arg(s.server).arg(s.port)},
            {"DATABASE", s.database},
            {"UID", s.user},
            {"PWD", password},
            {"Encrypt", MicrosoftEncrypt(s)},
            // It checks the certificate against the system's store; a company's own CA
            // belongs there, as it takes no CA file.
            {"TrustServerCertificate",
             s.trustServerCertificate ? QStringLiteral("yes") : QStringLiteral("no")},
        },
        OdbcQuote);
}

} // namespace

bool DemandsEncryption(const CatalogueSettings& settings) {
    switch (settings.encrypt) {
    case CatalogueEncrypt::Require:
        return true;
    case CatalogueEncrypt::Off:
        return false;
    case CatalogueEncrypt::Request:
        break;
    }
    return !settings.trustServerCertificate || !settings.caFile.isEmpty();
}

bool FreeTdsLoginOutsideString() {
#ifdef Q_OS_WIN
    // Windows keeps a user's data sources in the registry, not in a file ODBCINI names.
    return false;
#else
    return true;
#endif
}

bool IsFreeTdsDriver(const QString& driver) {
    return driver.contains(QLatin1String("freetds"), Qt::CaseInsensitive) ||
           driver.contains(QLatin1String("tdsodbc"), Qt::CaseInsensitive);
}

std::optional<ConnectTarget> CatalogueConnectTarget(const CatalogueSettings& settings,
                                                    const QString& password) {
    if (IsFreeTdsDriver(settings.driver) && FreeTdsLoginOutsideString()) {
        if (FirstUncarriableValue(settings, password)) {
            return std::nullopt;
        }
        return ConnectTarget{{}, FreeTdsSectionName(settings), settings.user, password};
    }
    const std::optional<QString> text = IsFreeTdsDriver(settings.driver)
                                            ? FreeTdsConnectionString(settings, password)
                                            : MicrosoftConnectionString(settings, password);
    if (!text) {
        return std::nullopt;
    }
    return ConnectTarget{*text, {}, {}, {}};
}

} // namespace cap
