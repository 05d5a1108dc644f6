#include "app/settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

QString builtInDriver()
{
#ifdef Q_OS_WIN
    return QStringLiteral("ODBC Driver 18 for SQL Server");
#else
    return QStringLiteral("FreeTDS");
#endif
}

QString readText(const QSettings& ini, const char* key, const QString& builtIn = {})
{
    return ini.value(QLatin1String(key), builtIn).toString();
}

int readInt(const QSettings& ini, const char* key, int builtIn)
{
    bool ok = false;
    const int value = ini.value(QLatin1String(key)).toInt(&ok);
    return ok ? value : builtIn;
}

} // namespace

QString DefaultSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/capcalc/capcalc.ini");
}

AppSettings LoadSettings(const QString& path)
{
    const QSettings ini(path, QSettings::IniFormat);
    AppSettings s;
    s.AppTitle = readText(ini, "AppTitle");
    s.ContactText = readText(ini, "ContactText");
    s.SiteHost = readText(ini, "SiteHost");

    CatalogueSettings& c = s.catalogue;
    c.driver = readText(ini, "CatalogueDriver", builtInDriver());
    c.server = readText(ini, "CatalogueServer");
    c.port = readInt(ini, "CataloguePort", c.port);
    c.database = readText(ini, "CatalogueDatabase", c.database);
    c.user = readText(ini, "CatalogueUser");
    c.password = readText(ini, "CataloguePassword");
    c.encrypt = readText(ini, "CatalogueEncrypt", c.encrypt);
    c.loginTimeoutSeconds = readInt(ini, "CatalogueLoginTimeout", c.loginTimeoutSeconds);
    c.queryTimeoutSeconds = readInt(ini, "CatalogueQueryTimeout", c.queryTimeoutSeconds);
    return s;
}
