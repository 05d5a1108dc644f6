#pragma once
// Where a lookup takes its parts from: the catalogue's server, a local catalogue file, or
// the server and, when it cannot be reached, the file.

#include "catalogue/catalogue_settings.h"
#include "catalogue/lookup_failure.h"

#include <optional>

namespace cap {

enum class CatalogueSource { Server, File, ServerThenFile };

// CatalogueSource as written; without it, the server when CatalogueServer is set, else
// the file when CatalogueFile is set, else the server (whose missing name is then reported).
CatalogueSource SourceOf(const CatalogueSettings& settings);

// Whether the server is asked at all, and so whether a password is needed.
bool AsksServer(CatalogueSource source);

// Only a server that cannot be reached or held sends the lookup on to the file: a lookup
// that found nothing, a refused login or a bad setting is the user's to see.
bool FallsBackToFile(LookupFailure failure);

// The setting check before a lookup, for the settings the chosen source reads: a file-only
// lookup is not stopped by a bad server setting, and needs CatalogueFile.
std::optional<SettingProblem> FirstSourceProblem(const CatalogueSettings& settings);

} // namespace cap
