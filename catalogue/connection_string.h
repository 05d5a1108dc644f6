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

// What a connection is opened with. For FreeTDS (where the driver manager reads a user's
// data sources from ODBCINI) a data source of the process's own (freetds_conf.h), which
// holds no secret, with the login name and password handed to SQLConnect outside any
// string, so that any character the server accepts can be in them; else a connection
// string for SQLDriverConnect with the login in it.
struct ConnectTarget {
    QString connectionString;
    QString dataSource;
    QString user;
    QString password;
};

// Whether FreeTDS's connections go through the process's own data source.
bool FreeTdsLoginOutsideString();

// Nothing when a value cannot be carried safely by the driver.
std::optional<ConnectTarget> CatalogueConnectTarget(const CatalogueSettings& settings,
                                                    const QString& password);

} // namespace cap
