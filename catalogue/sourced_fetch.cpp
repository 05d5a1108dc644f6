#include "catalogue/sourced_fetch.h"

#include "catalogue/catalogue_source.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace cap {

// Shared by the caller and the file's thread; whichever lets go last frees it.
struct LocalFetchState {
    std::mutex mutex;
    std::condition_variable ended;
    LocalDeadline deadline;
    std::atomic<bool> givenUp{false};
    std::optional<LocalOutcome> outcome;
    std::function<void()> onEnded;

    // Under the lock; the outcome stays here, so that its parts can be handed over rather
    // than copied. The thread interrupts its own statement at the deadline; should it be
    // held elsewhere, the fetch still ends a moment later.
    LocalOutcome* check() {
        if (!outcome && std::chrono::steady_clock::now() >=
                            deadline.at + std::chrono::milliseconds(kCancelGraceMs)) {
            outcome = LocalOutcome{{}, LocalTimeoutFault(), {}};
        }
        return outcome ? &*outcome : nullptr;
    }
};

namespace {

// The selection's parts are many: they are handed over, not copied, so a second call
// gives the rest of the outcome without them.
SourcedOutcome FromFile(LocalOutcome& local) {
    SourcedOutcome outcome;
    if (!local.fault.isEmpty()) {
        outcome.fetch.failure = LookupFailure::CatalogueFileUnusable;
        outcome.fileFault = local.fault;
        return outcome;
    }
    outcome.fetch.records = local.records;
    outcome.fetch.parts = std::move(local.parts);
    outcome.fetch.ripples = std::move(local.ripples);
    outcome.fetch.prepared = std::move(local.prepared);
    outcome.fromFile = local.copy;
    return outcome;
}

} // namespace

SourcedFetch::SourcedFetch(const FetchRequest& request, std::function<void()> onEnded,
                           std::shared_ptr<KeptConnection> kept)
    : m_request(request), m_onEnded(std::move(onEnded)) {
    if (AsksServer(SourceOf(request.settings))) {
        m_server = std::make_unique<TimedFetch>(request, m_onEnded, std::move(kept));
    } else {
        startFile();
    }
}

SourcedFetch::~SourcedFetch() {
    if (m_file) {
        m_file->givenUp = true;
        const std::lock_guard lock(m_file->mutex);
        m_file->onEnded = nullptr;
    }
}

void SourcedFetch::startFile() {
    m_file = std::make_shared<LocalFetchState>();
    m_file->onEnded = m_onEnded;
    m_file->deadline = LocalDeadlineIn(m_request.settings.queryTimeoutSeconds, &m_file->givenUp);
    // A fetch thread, so that an exit does not run static destructors under it.
    RunOnFetchThread([state = m_file, request = m_request] {
        LocalOutcome outcome =
            request.scope == FetchScope::ApprovedParts
                ? ReadLocalApprovedParts(request.settings.file, request.partsRead, state->deadline)
                : FetchLocalCatalogue(request.settings.file, request.query, state->deadline);
        const std::lock_guard lock(state->mutex);
        state->outcome = std::move(outcome);
        state->ended.notify_all();
        if (state->onEnded) {
            state->onEnded();
        }
    });
}

std::optional<SourcedOutcome> SourcedFetch::fileOutcome() {
    const std::lock_guard lock(m_file->mutex);
    LocalOutcome* outcome = m_file->check();
    if (outcome == nullptr) {
        return std::nullopt;
    }
    return FromFile(*outcome);
}

std::optional<SourcedOutcome> SourcedFetch::poll() {
    if (m_file) {
        return fileOutcome();
    }
    std::optional<FetchOutcome> server = m_server->poll();
    if (!server) {
        return std::nullopt;
    }
    if (SourceOf(m_request.settings) == CatalogueSource::ServerThenFile &&
        FallsBackToFile(server->failure)) {
        startFile();
        return fileOutcome();
    }
    return SourcedOutcome{*server, {}, std::nullopt};
}

SourcedOutcome SourcedFetch::wait() {
    if (!m_file) {
        const FetchOutcome server = m_server->wait();
        if (SourceOf(m_request.settings) != CatalogueSource::ServerThenFile ||
            !FallsBackToFile(server.failure)) {
            return SourcedOutcome{server, {}, std::nullopt};
        }
        startFile();
    }
    std::unique_lock lock(m_file->mutex);
    for (;;) {
        if (LocalOutcome* outcome = m_file->check()) {
            return FromFile(*outcome);
        }
        // Wakes at once when the thread ends, else in time to give up.
        m_file->ended.wait_for(lock, std::chrono::milliseconds(50));
    }
}

} // namespace cap
