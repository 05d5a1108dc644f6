#pragma once
// The ODBC connection string and connect options of one lookup.

#include "catalogue/catalogue_settings.h"

#include <QString>

#include <optional>

namespace cap {

// Whether the driver setting names FreeTDS, whose keywords differ from Microsoft's.
bool IsFreeTdsDriver(const QString& driver);

// The login goes into the string itself. No string when a value cannot be carried safely
// by the driver.
std::optional<QString> CatalogueConnectionString(const CatalogueSettings& settings,
                                                 const QString& password);

} // namespace cap
