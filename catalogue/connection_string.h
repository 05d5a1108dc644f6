#pragma once
// The ODBC connection string and connect options of one lookup.

#include "catalogue/catalogue_settings.h"

#include <QString>

// A value as ODBC wants it inside a connection string: in braces, "}" doubled,
// so that ";" or "=" in a password or a host name cannot start another keyword.
QString OdbcQuoted(const QString& value);

// Whether the driver setting names FreeTDS, whose keywords differ from Microsoft's.
bool IsFreeTdsDriver(const QString& driver);

// The login goes into the string itself: Qt's setUserName/setPassword hand the
// driver a password with a trailing NUL.
QString CatalogueConnectionString(const CatalogueSettings& settings, const QString& password);

// The options Qt sets as connection attributes before connecting (the login timeout).
QString CatalogueConnectOptions(const CatalogueSettings& settings);
