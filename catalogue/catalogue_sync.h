#pragma once
// The copy of the online catalogue into a local file: every approved part with a
// supplier, with the columns the lookup reads, and the server, database and time of the
// copy. Blocking; the temporary file beside the target becomes the target only once
// every row is in.

#include "catalogue/catalogue_settings.h"
#include "catalogue/lookup_failure.h"

#include <functional>
#include <optional>

namespace cap {

struct SyncOutcome {
    LookupFailure failure = LookupFailure::None; // at the server
    std::optional<SettingProblem> uncarriable;   // for UncarriableValue
    QString writeFault; // the local file could not be written, in the language in use
    qint64 parts = 0;
};

// progress is called with the number of parts copied so far, now and then and at the end.
SyncOutcome SyncCatalogue(const CatalogueSettings& settings, const QString& password,
                          const QString& target, const std::function<void(qint64)>& progress);

} // namespace cap
