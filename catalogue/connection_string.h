#pragma once
// The ODBC connection string and connect options of one lookup.

#include "catalogue/catalogue_settings.h"

#include <QString>

#include <optional>

namespace cap {

// ODBC's own rule for a value inside a connection string: in braces, "}" doubled, so
// that ";" or "=" in a password or a host name cannot start another keyword.
// Microsoft's driver follows it.
QString OdbcQuoted(const QString& value);

// FreeTDS knows no doubling: a value goes into the braces as it is, and one that holds a
// "}" cannot be carried at all.
std::optional<QString> FreeTdsQuoted(const QString& value);

// Whether the driver setting names FreeTDS, whose keywords differ from Microsoft's.
bool IsFreeTdsDriver(const QString& driver);

// The login goes into the string itself. No string when a value cannot be carried safely
// by the driver.
std::optional<QString> CatalogueConnectionString(const CatalogueSettings& settings,
                                                 const QString& password);

} // namespace cap
