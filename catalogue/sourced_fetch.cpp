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

    // Under the lock. The thread interrupts its own statement at the deadline; should it be
    // held elsewhere, the fetch still ends a moment later.
    std::optional<LocalOutcome> check() const {
        if (outcome) {
            return outcome;
        }
        if (std::chrono::steady_clock::now() >=
            deadline.at + std::chrono::milliseconds(kCancelGraceMs)) {
            return LocalOutcome{{}, LocalTimeoutFault(), {}};
        }
        return std::nullopt;
    }
};

namespace {

SourcedOutcome FromFile(const LocalOutcome& local) {
    SourcedOutcome outcome;
    if (!local.fault.isEmpty()) {
        outcome.fetch.failure = LookupFailure::CatalogueFileUnusable;
        outcome.fileFault = local.fault;
        return outcome;
    }
    outcome.fetch.records = local.records;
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
    RunOnFetchThread([state = m_file, file = m_request.settings.file, query = m_request.query] {
        LocalOutcome outcome = FetchLocalCatalogue(file, query, state->deadline);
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
    const std::optional<LocalOutcome> outcome = m_file->check();
    if (!outcome) {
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
        if (const std::optional<LocalOutcome> outcome = m_file->check()) {
            return FromFile(*outcome);
        }
        // Wakes at once when the thread ends, else in time to give up.
        m_file->ended.wait_for(lock, std::chrono::milliseconds(50));
    }
}

} // namespace cap
