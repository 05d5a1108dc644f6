#include "catalogue/sourced_fetch.h"

#include "catalogue/catalogue_source.h"
#include "catalogue/thread_handoff.h"

#include <atomic>
#include <chrono>

namespace cap {

// Shared by the caller and the file's thread; whichever lets go last frees it.
struct LocalFetchState {
    explicit LocalFetchState(std::function<void()> onEnded) : handoff(std::move(onEnded)) {}

    ThreadHandoff<LocalOutcome> handoff;
    LocalDeadline deadline;
    std::atomic<bool> givenUp{false};
};

namespace {

SourcedOutcome FromServer(const FetchOutcome& server) {
    return SourcedOutcome{server, {}, std::nullopt};
}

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

// The outcome stays in the handoff, so that its parts can be handed over rather than
// copied. The thread interrupts its own statement at the deadline; should it be held
// elsewhere, the fetch still ends a moment later.
std::optional<SourcedOutcome> FileOutcome(const LocalDeadline& deadline,
                                          std::optional<LocalOutcome>& outcome) {
    if (!outcome && std::chrono::steady_clock::now() >=
                        deadline.at + std::chrono::milliseconds(kCancelGraceMs)) {
        outcome = LocalOutcome{{}, LocalTimeoutFault(), {}};
    }
    if (!outcome) {
        return std::nullopt;
    }
    return FromFile(*outcome);
}

} // namespace

SourcedOutcome StoppedBeforeFetch(LookupFailure failure) {
    return FromServer(FailedFetch(failure));
}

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
        m_file->handoff.forget();
    }
}

void SourcedFetch::startFile() {
    m_file = std::make_shared<LocalFetchState>(m_onEnded);
    m_file->deadline = LocalDeadlineIn(m_request.settings.queryTimeoutSeconds, &m_file->givenUp);
    // A fetch thread, so that an exit does not run static destructors under it.
    RunOnFetchThread([state = m_file, request = m_request] {
        LocalOutcome outcome =
            request.scope == FetchScope::ApprovedParts
                ? ReadLocalApprovedParts(request.settings.file, request.partsRead, state->deadline)
                : FetchLocalCatalogue(request.settings.file, request.query, state->deadline);
        state->handoff.hand(std::move(outcome));
    });
}

std::optional<SourcedOutcome> SourcedFetch::fileOutcome() {
    const LocalDeadline& deadline = m_file->deadline;
    return m_file->handoff.poll([&deadline](std::optional<LocalOutcome>& outcome) {
        return FileOutcome(deadline, outcome);
    });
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
    return FromServer(*server);
}

SourcedOutcome SourcedFetch::wait() {
    if (!m_file) {
        const FetchOutcome server = m_server->wait();
        if (SourceOf(m_request.settings) != CatalogueSource::ServerThenFile ||
            !FallsBackToFile(server.failure)) {
            return FromServer(server);
        }
        startFile();
    }
    const LocalDeadline& deadline = m_file->deadline;
    return m_file->handoff.wait(
        [&deadline](std::optional<LocalOutcome>& outcome) {
            return FileOutcome(deadline, outcome);
        },
        kCheckPeriod);
}

} // namespace cap
