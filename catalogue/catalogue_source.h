#pragma once
// Where a lookup takes its parts from (CatalogueSource in catalogue_settings.h), and what
// the choice means for the settings a lookup checks and for a fallback to the file.

#include "catalogue/catalogue_settings.h"
#include "catalogue/lookup_failure.h"

#include <optional>

namespace cap {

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
