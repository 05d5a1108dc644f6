#pragma once
// The lookup against a local catalogue file: SQLite through Qt's own driver, opened
// read-only, its tables and columns checked before the query. Blocking and free of
// widgets, like FetchCatalogue; any thread, from start to end on that one.

#include "catalogue/catalogue_query.h"
#include "catalogue/catalogue_record.h"
#include "engine/selection.h"

#include <QDateTime>
#include <QList>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3;

namespace cap {

// What the file says about itself; all empty for a file made by other means.
struct LocalCopyInfo {
    QString server;
    QString database;
    QDateTime copiedAt; // invalid: not known
};

struct LocalOutcome {
    QList<CatalogueRecord> records;
    QString fault; // why the file cannot be used, in the language in use; empty when it could
    LocalCopyInfo copy;
    std::vector<CataloguePart> parts{}; // for ReadLocalApprovedParts
    std::vector<std::string> ripples{}; // the parts' io, in their order
    // The parts that can be sized, prepared as they were read; nothing when not prepared.
    std::optional<std::vector<PreparedPart>> prepared{};
};

// When the work on a file is given up: the statement under way is then interrupted, and the
// work ends with LocalTimeoutFault(). The driver's busy wait for a writer's lock is not
// interrupted; it lasts a second at most.
struct LocalDeadline {
    std::chrono::steady_clock::time_point at = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* givenUp = nullptr; // when set, the work is given up at once
};

// The deadline CatalogueQueryTimeout seconds from now.
LocalDeadline LocalDeadlineIn(int seconds, const std::atomic<bool>* givenUp = nullptr);

// In the language in use: the file's work ran out of its time.
QString LocalTimeoutFault();

// The online lookup's rules: approved parts only, the four conditions compared as
// texts, at most kMaxParts in vipclass order, blanks as EmptyMarker.
LocalOutcome FetchLocalCatalogue(const QString& file, const LookupQuery& query,
                                 const LocalDeadline& deadline = {});

// Every approved part with a supplier, for the selection; partsRead as in FetchRequest.
LocalOutcome ReadLocalApprovedParts(const QString& file,
                                    const std::function<void(qint64)>& partsRead = {},
                                    const LocalDeadline& deadline = {});

// Interrupts every statement of a connection of SQLite's own at the deadline, as the
// lookup's connection is; deadline must outlive the connection.
void WatchDeadline(sqlite3* db, const LocalDeadline& deadline);

// In the language in use: the parts came from this file, and the date of its copy.
QString LocalCopyNote(const QString& file, const LocalCopyInfo& copy);

struct LocalCheck {
    QString fault; // as in LocalOutcome
    qint64 approvedParts = 0;
    LocalCopyInfo copy;
};

// Whether the file can serve a lookup, and how many approved parts a lookup could find.
LocalCheck CheckLocalCatalogue(const QString& file, const LocalDeadline& deadline = {});

} // namespace cap
