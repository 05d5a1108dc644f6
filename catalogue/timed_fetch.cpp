#include "catalogue/timed_fetch.h"

#include "catalogue/freetds_conf.h"
#include "catalogue/odbc_handle.h"
#include "catalogue/thread_handoff.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace cap {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> g_busyThreads{0};

} // namespace

// Shared by the caller and the fetch thread; whichever lets go last frees it. The deadline,
// the statement and the cancel are kept under the handoff's lock.
struct TimedFetchState final : FetchProgress {
    explicit TimedFetchState(std::function<void()> onEnded) : handoff(std::move(onEnded)) {}

    ThreadHandoff<FetchOutcome> handoff;
    Clock::time_point deadline;
    std::chrono::seconds loginTime{0};
    std::chrono::seconds queryTime{0};
    SQLHANDLE statement = nullptr;
    bool cancelled = false;

    void connecting() override {
        handoff.locked([this] {
            if (!cancelled) {
                deadline = Clock::now() + loginTime;
            }
        });
    }
    void loggedIn() override {
        handoff.locked([this] { deadline = Clock::now() + queryTime; });
    }
    // A large read that keeps delivering rows is not held to one query time for all of
    // them; a server that stops sending still meets the deadline.
    void rowsArriving() override {
        handoff.locked([this] {
            if (!cancelled) {
                deadline = Clock::now() + queryTime;
            }
        });
    }
    void statementReady(void* handle) override {
        handoff.locked([this, handle] { statement = handle; });
    }
    // Taken under the lock, so a cancel never meets a freed handle.
    void statementDone() override {
        handoff.locked([this] { statement = nullptr; });
    }

    // Under the lock.
    std::optional<FetchOutcome> check(std::optional<FetchOutcome>& outcome) {
        if (outcome) {
            // What a cancelled statement reports is the cancel, not the server's fault.
            if (cancelled) {
                return FailedFetch(LookupFailure::TimedOut);
            }
            // The selection's parts are many: handed over once, not copied.
            std::vector<CataloguePart> parts = std::move(outcome->parts);
            std::vector<std::string> ripples = std::move(outcome->ripples);
            outcome->parts.clear();
            outcome->ripples.clear();
            FetchOutcome handed = *outcome;
            handed.parts = std::move(parts);
            handed.ripples = std::move(ripples);
            return handed;
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline && !cancelled) {
            cancelled = true;
            if (statement) {
                SQLCancel(statement);
            }
        }
        if (now >= deadline + std::chrono::milliseconds(kCancelGraceMs)) {
            return FailedFetch(LookupFailure::TimedOut);
        }
        return std::nullopt;
    }
};

TimedFetch::TimedFetch(const FetchRequest& request, std::function<void()> onEnded,
                       std::shared_ptr<KeptConnection> kept)
    : m_state(std::make_shared<TimedFetchState>(std::move(onEnded))) {
    m_state->loginTime = std::chrono::seconds(request.settings.loginTimeoutSeconds);
    m_state->deadline = Clock::now() + m_state->loginTime;
    m_state->queryTime = std::chrono::seconds(request.settings.queryTimeoutSeconds);
    RunOnFetchThread([state = m_state, request, kept = std::move(kept)] {
        state->handoff.hand(kept ? kept->fetch(request, state.get())
                                 : FetchCatalogue(request, state.get()));
    });
}

void RunOnFetchThread(std::function<void()> work) {
    ++g_busyThreads;
    // Detached, not pooled: an application waits for its pool's threads at exit.
    std::thread([work = std::move(work)]() mutable {
        work();
        work = nullptr; // what it held, a connection among it, goes before the count drops
        --g_busyThreads;
    }).detach();
}

TimedFetch::~TimedFetch() {
    m_state->handoff.forget();
}

std::optional<FetchOutcome> TimedFetch::poll() {
    TimedFetchState& state = *m_state;
    return state.handoff.poll(
        [&state](std::optional<FetchOutcome>& outcome) { return state.check(outcome); });
}

FetchOutcome TimedFetch::wait() {
    TimedFetchState& state = *m_state;
    return state.handoff.wait(
        [&state](std::optional<FetchOutcome>& outcome) { return state.check(outcome); },
        kCheckPeriod);
}

bool FetchThreadsBusy() {
    return g_busyThreads.load() > 0;
}

void ExitNowIfFetchThreadsBusy(int status) {
    // A thread that has just handed in its outcome is given a moment to be gone.
    const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(200);
    while (FetchThreadsBusy() && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!FetchThreadsBusy()) {
        return;
    }
    // Nothing of this process reads the configuration after this.
    RemoveFreeTdsConfiguration();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace cap
