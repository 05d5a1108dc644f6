/*
 * Reads an INI file into an AppSettings, one key at a time, putting a built-in value where a key
 * is missing or its number or word is not accepted. For most catalogue fields that built-in value
 * is the one CatalogueSettings starts with, passed in as the fallback and then overwritten by the
 * result.
 */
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
    // The built-in text stands in for a missing key only: a key present with nothing after it
    // gives an empty text.
    return ini.value(QLatin1String(key), builtIn).toString();
}

int readInt(const QSettings& ini, const char* key, int builtIn)
{
    bool ok = false;
    // A missing key and text that is no whole number both leave ok false, so one test covers them.
    const int value = ini.value(QLatin1String(key)).toInt(&ok);
    return ok ? value : builtIn;
}

// A value outside its range gives the built-in value.
int readIntIn(const QSettings& ini, const char* key, int builtIn, int lowest, int highest)
{
    const int value = readInt(ini, key, builtIn);
    return value >= lowest && value <= highest ? value : builtIn;
}

QString readEncrypt(const QSettings& ini, const QString& builtIn)
{
    // Case and outer spaces do not matter: " Require " is returned as "require".
    const QString value = readText(ini, "CatalogueEncrypt", builtIn).trimmed().toLower();
    const bool known = value == QLatin1String("request") || value == QLatin1String("require") ||
                       value == QLatin1String("off");
    return known ? value : builtIn;
}

} // namespace

QString DefaultSettingsPath()
{
    // The generic location does not include the application's name, so the capcalc folder is added
    // here.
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
    // A port of 70000 gives the built-in port, not 65535.
    c.port = readIntIn(ini, "CataloguePort", c.port, 1, 65535);
    c.database = readText(ini, "CatalogueDatabase", c.database);
    c.user = readText(ini, "CatalogueUser");
    c.password = readText(ini, "CataloguePassword");
    c.encrypt = readEncrypt(ini, c.encrypt);
    // A timeout of 0 would mean "wait for ever" to the driver.
    c.loginTimeoutSeconds = readIntIn(ini, "CatalogueLoginTimeout", c.loginTimeoutSeconds, 1, 600);
    c.queryTimeoutSeconds = readIntIn(ini, "CatalogueQueryTimeout", c.queryTimeoutSeconds, 1, 600);
    c.settingsFile = path;
    return s;
}
