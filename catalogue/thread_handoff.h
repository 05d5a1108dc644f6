#pragma once
// How a fetch thread hands its outcome to the caller that started it: the outcome kept
// under one lock, a waiting caller woken at once, and onEnded called on the thread (to post
// a poll to an event loop) unless the caller has gone. The caller and the thread share it
// through a shared_ptr; whichever lets go last frees it.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace cap {

template <typename Outcome> class ThreadHandoff {
public:
    explicit ThreadHandoff(std::function<void()> onEnded) : m_onEnded(std::move(onEnded)) {}

    // On the thread, once.
    void hand(Outcome outcome) {
        const std::lock_guard lock(m_mutex);
        m_outcome = std::move(outcome);
        m_ended.notify_all();
        if (m_onEnded) {
            m_onEnded();
        }
    }

    // The caller is gone: onEnded is called no more.
    void forget() {
        const std::lock_guard lock(m_mutex);
        m_onEnded = nullptr;
    }

    // Runs work under the lock, for what the thread shares beside the outcome.
    template <typename Work> void locked(Work&& work) {
        const std::lock_guard lock(m_mutex);
        work();
    }

    // check(outcome) under the lock, its answer an optional: the outcome is empty until it is
    // handed, and check may take from it or give it one (a timeout) itself.
    template <typename Check> auto poll(Check&& check) {
        const std::lock_guard lock(m_mutex);
        return check(m_outcome);
    }

    // Checks as poll() does until check answers; wakes at once when the outcome is handed,
    // else every period, in time for whatever check does at a deadline.
    template <typename Check> auto wait(Check&& check, std::chrono::milliseconds period) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (auto answer = check(m_outcome)) {
                return std::move(*answer);
            }
            m_ended.wait_for(lock, period);
        }
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::optional<Outcome> m_outcome;
    std::function<void()> m_onEnded;
};

} // namespace cap
