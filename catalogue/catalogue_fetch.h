#pragma once
// One lookup's database work: open a new connection, run the query, read at most
// kMaxParts records, close the result and the connection. Plain ODBC calls: a new
// connection waits for the pre-login, the login and the one query's answer. Blocking; it touches no
// widget, so it may run on any thread, from start to end on that one.

#include "catalogue/catalogue_query.h"
#include "catalogue/catalogue_record.h"
#include "catalogue/catalogue_settings.h"
#include "catalogue/lookup_failure.h"

#include "engine/selection.h"

#include <QList>

#include <functional>
#include <optional>
#include <vector>

namespace cap {

// What a fetch reads: the lookup's at most kMaxParts records for the query, or every
// approved part of the catalogue for the selection.
enum class FetchScope { Lookup, ApprovedParts };

struct FetchRequest {
    CatalogueSettings settings;
    QString password;
    LookupQuery query;
    FetchScope scope = FetchScope::Lookup;
    // For ApprovedParts: the number of parts read so far, every kPartsProgressStep parts;
    // called on the fetching thread.
    std::function<void(qint64)> partsRead{};
};

struct FetchOutcome {
    QList<CatalogueRecord> records;
    LookupFailure failure = LookupFailure::None;
    std::optional<SettingProblem> uncarriable; // for UncarriableValue: which value, and why
    std::vector<CataloguePart> parts{};        // for FetchScope::ApprovedParts
    std::vector<std::string> ripples{};        // the parts' io, in their order
    // The parts that can be sized, when the read prepared them as it read them (PreparedFrom).
    std::optional<std::vector<PreparedPart>> prepared{};
};

// A fetch that ended without records; problem says which value for UncarriableValue, and
// which setting for BadSetting.
FetchOutcome FailedFetch(LookupFailure failure,
                         std::optional<SettingProblem> problem = std::nullopt);

// What a watchdog of the fetch needs to know; called on the fetching thread.
class FetchProgress {
public:
    virtual ~FetchProgress() = default;
    virtual void connecting() {} // a new connection is opened: the login's time begins anew
    virtual void loggedIn() = 0; // connecting and logging in are over, the query's time begins
    // The ODBC handle of the statement under way, for a cancel from another thread; it
    // stays valid until statementDone() returns.
    virtual void statementReady(void* statement) = 0;
    virtual void statementDone() = 0;
    // A read of many rows is getting on: the query's time begins anew.
    virtual void rowsArriving() {}
};

FetchOutcome FetchCatalogue(const FetchRequest& request, FetchProgress* progress = nullptr);

class OdbcConnection;

// The two halves of a fetch, for a connection kept from one lookup to the next: the login
// (the failure, if any) and the query on an open connection.
std::optional<FetchOutcome> ConnectCatalogue(OdbcConnection& connection,
                                             const FetchRequest& request);
FetchOutcome QueryCatalogue(const OdbcConnection& connection, const FetchRequest& request,
                            FetchProgress* progress = nullptr);

} // namespace cap
