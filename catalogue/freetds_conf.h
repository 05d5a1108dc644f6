#pragma once
// What FreeTDS takes only from its configuration file, not from a connection string: the
// CA file and the host-name check of the server's certificate. They go, with the server's
// address and the encryption, into a section of a freetds.conf of the process's own, in a
// private folder; FREETDSCONF points FreeTDS at that file, and the connection string names
// the section (SERVERNAME). The file never holds the password.

#include "catalogue/catalogue_settings.h"

#include <QString>

namespace cap {

// Points FREETDSCONF at the process's own file. Call it before any thread is started, as
// the programs do first thing; the fetch calls it too, for a program that did not.
void PrepareFreeTdsConfiguration();

// Removes the private folder and what it holds; for a process that ends without running its
// static destructors, which would remove it.
void RemoveFreeTdsConfiguration();

// The section's name for these settings, the same for the same server, port, encryption
// and certificate settings.
QString FreeTdsSectionName(const CatalogueSettings& settings);

// Writes the section (and the CA bundle it names); false when it cannot be written or a
// value would not stay on its line.
bool WriteFreeTdsSection(const CatalogueSettings& settings);

// Whether a value holds no control character, which could end its line in the file.
bool OnOneLine(const QString& value);

} // namespace cap
