#pragma once
// A lookup from the source the settings choose (catalogue_source.h): the server through
// TimedFetch, the local file on a thread of its own, or the server and then, when it
// cannot be reached, the file. The same poll()/wait() as TimedFetch. The file's work has
// a deadline on the clock too, CatalogueQueryTimeout from its start.

#include "catalogue/local_catalogue.h"
#include "catalogue/timed_fetch.h"

#include <functional>
#include <memory>
#include <optional>

namespace cap {

struct SourcedOutcome {
    FetchOutcome fetch;
    QString fileFault;                     // for LookupFailure::CatalogueFileUnusable
    std::optional<LocalCopyInfo> fromFile; // the local file answered the lookup
};

// A lookup stopped before any source was asked: a bad setting, or no password.
SourcedOutcome StoppedBeforeFetch(LookupFailure failure);

struct LocalFetchState;

class SourcedFetch {
public:
    // onEnded as for TimedFetch: called on a worker thread, it should only post a poll().
    // A kept connection serves the server's part, as for TimedFetch.
    explicit SourcedFetch(const FetchRequest& request, std::function<void()> onEnded = {},
                          std::shared_ptr<KeptConnection> kept = {});
    // Never waits: a file lookup still under way is given up, and its thread ends on its own.
    ~SourcedFetch();
    SourcedFetch(const SourcedFetch&) = delete;
    SourcedFetch& operator=(const SourcedFetch&) = delete;

    std::optional<SourcedOutcome> poll();
    SourcedOutcome wait();

private:
    void startFile();
    std::optional<SourcedOutcome> fileOutcome();

    FetchRequest m_request;
    std::function<void()> m_onEnded;
    std::unique_ptr<TimedFetch> m_server;
    std::shared_ptr<LocalFetchState> m_file;
};

} // namespace cap
