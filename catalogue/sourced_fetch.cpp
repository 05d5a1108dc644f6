#include "catalogue/sourced_fetch.h"

#include "catalogue/catalogue_source.h"

#include <condition_variable>
#include <mutex>

namespace cap {

struct LocalFetchState {
    std::mutex mutex;
    std::condition_variable ended;
    std::optional<LocalOutcome> outcome;
    std::function<void()> onEnded;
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
        const std::lock_guard lock(m_file->mutex);
        m_file->onEnded = nullptr;
    }
    if (m_fileThread.joinable()) {
        m_fileThread.join();
    }
}

void SourcedFetch::startFile() {
    m_file = std::make_shared<LocalFetchState>();
    m_file->onEnded = m_onEnded;
    m_fileThread = std::thread([state = m_file, request = m_request] {
        LocalOutcome outcome =
            request.scope == FetchScope::ApprovedParts
                ? ReadLocalApprovedParts(request.settings.file, request.partsRead)
                : FetchLocalCatalogue(request.settings.file, request.query);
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
    if (!m_file->outcome) {
        return std::nullopt;
    }
    return FromFile(*m_file->outcome);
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
    m_file->ended.wait(lock, [&] { return m_file->outcome.has_value(); });
    return FromFile(*m_file->outcome);
}

} // namespace cap
