#pragma once
// A fetch with a deadline on the clock. The driver's own time limits count only silence, so
// a server that sends a byte now and then would hold a lookup for ever. The fetch runs on
// a thread of its own that owns copies of everything it uses. At the deadline of its phase
// (the login timeout for connecting and logging in, then the query timeout for the query
// and its rows) the statement under way is cancelled, and a moment later the fetch counts
// as timed out whether or not the thread has come back; a late thread's outcome is dropped.

#include "catalogue/catalogue_fetch.h"
#include "catalogue/kept_connection.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace cap {

struct TimedFetchState;

class TimedFetch {
public:
    // Starts the thread. onEnded, if given, is called on that thread once the fetch has an
    // outcome, unless this object is gone by then; it should only post a call of poll().
    // With a kept connection the fetch uses it (see kept_connection.h), else a new one.
    explicit TimedFetch(const FetchRequest& request, std::function<void()> onEnded = {},
                        std::shared_ptr<KeptConnection> kept = {});
    // Never waits: the thread, if still at the server, finishes on its own.
    ~TimedFetch();
    TimedFetch(const TimedFetch&) = delete;
    TimedFetch& operator=(const TimedFetch&) = delete;

    // The outcome once the fetch has ended or its deadline has passed; nothing while it
    // is still in time. Cancels the statement when its time is up.
    std::optional<FetchOutcome> poll();
    // Blocks until poll() gives an outcome.
    FetchOutcome wait();

private:
    std::shared_ptr<TimedFetchState> m_state;
};

// How long after the deadline the fetch is given up for good: the cancel's answer
// usually comes within it.
inline constexpr int kCancelGraceMs = 500;

// How often a caller's wait() looks at the clock: in time to cancel and to give up.
inline constexpr std::chrono::milliseconds kCheckPeriod{50};

// Runs work on a detached thread of its own, counted among the fetch threads.
void RunOnFetchThread(std::function<void()> work);

// Whether a fetch thread of this process is still inside the driver.
bool FetchThreadsBusy();

// Ends the process with this status while a fetch thread is still inside the driver a
// moment from now, else returns. Waiting could take as long as the server likes, and the driver
// manager's and Qt's static destructors must not run under a thread that is inside them.
void ExitNowIfFetchThreadsBusy(int status);

} // namespace cap
