#pragma once
// The ODBC connection string and connect options of one lookup.

#include "catalogue/catalogue_settings.h"

#include <QString>

#include <optional>

namespace cap {

// Whether the driver setting names FreeTDS, whose keywords differ from Microsoft's.
bool IsFreeTdsDriver(const QString& driver);

// Whether a server that offers no encryption is refused before the login: always with
// CatalogueEncrypt=require; with request while the certificate is checked or a CA file is
// named, as a man in the middle could otherwise strip TLS and read the password; never
// with an explicit off.
bool DemandsEncryption(const CatalogueSettings& settings);

// The login goes into the string itself. No string when a value cannot be carried safely
// by the driver.
std::optional<QString> CatalogueConnectionString(const CatalogueSettings& settings,
                                                 const QString& password);

} // namespace cap
