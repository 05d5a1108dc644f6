#pragma once
// What FreeTDS takes only from its configuration file, not from a connection string: the
// CA file and the host-name check of the server's certificate. They go, with the server's
// address, the encryption, the character set and the query timeout, into a section of a
// freetds.conf of the process's own, in a private folder; FREETDSCONF points FreeTDS at
// that file. Beside it an odbc.ini, which ODBCINI names, holds a data source of the same
// name for each section (the driver, the section, the database), so that a connection is
// opened by SQLConnect with the login name and password outside any string. Neither file
// ever holds the password.

#include "catalogue/carriable_values.h"
#include "catalogue/catalogue_settings.h"

#include <QString>

#include <optional>

namespace cap {

// Points FREETDSCONF (and ODBCINI, where the login goes outside the string) at the
// process's own files, and has SIGINT, SIGTERM and SIGHUP remove their folder before they
// end the process (interrupt_cleanup.h). Call it before any thread is started, as
// the programs do first thing; the fetch calls it too, for a program that did not.
void PrepareFreeTdsConfiguration();

// Removes the private folder and what it holds; for a process that ends without running its
// static destructors, which would remove it.
void RemoveFreeTdsConfiguration();

// The section's name, and its data source's, for these settings: the same for the same
// driver, server, port, database, encryption, certificate settings and query timeout.
QString FreeTdsSectionName(const CatalogueSettings& settings);

// Writes the section (and the CA bundle it names) and its data source; false when they
// cannot be written or any line written would not be read back as written (below).
bool WriteFreeTdsSection(const CatalogueSettings& settings);

// Whether a value holds no control character, which could end its line in the file.
bool OnOneLine(const QString& value);

// The readers take a line whole only up to a size: FreeTDS reads freetds.conf with fgets()
// into 256 bytes, unixODBC reads odbc.ini with fgets() into 1000; each line, its line break
// included, must fit in what one such call returns. The rest of a longer line would be
// read as a line of its own, with keys of its own.
inline constexpr qsizetype kMostFreeTdsConfLineBytes = 255;
inline constexpr qsizetype kMostOdbcIniLineBytes = 999;

// Why a value cannot stand on its line of the file, or nothing when it can: where it would
// not fit, or where the reader would end or change it (FreeTDS ends a value at ";" or "#"
// and squeezes spaces; unixODBC trims them; neither takes a line break).
using PrivateFileLine = std::optional<Uncarriable> (*)(const QString& value);
std::optional<Uncarriable> FreeTdsConfHostLineFault(const QString& server);
std::optional<Uncarriable> OdbcIniDriverLineFault(const QString& driver);
std::optional<Uncarriable> OdbcIniDatabaseLineFault(const QString& database);

// Whether the CA bundle these settings need (with CatalogueCAFile) lies in a folder whose
// path cannot stand on its line of freetds.conf: a temporary folder (TMPDIR) of a long path,
// or one with ";" or "#" in it.
bool CaBundlePathOffItsLine(const CatalogueSettings& settings);

} // namespace cap
