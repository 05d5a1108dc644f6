#pragma once
// Work split over threads in even chunks, for the selection. Not part of the engine's
// interface.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace cap {

// Below this many items a chunk is not worth a thread of its own.
inline constexpr std::size_t kItemsPerThread = 4096;

// The chunks for `items`: as many as `threads` (0: the machine's), fewer for little work.
inline unsigned ChunkCount(unsigned threads, std::size_t items) {
    if (threads == 0) {
        threads = std::max(1U, std::thread::hardware_concurrency());
    }
    const std::size_t useful = items / kItemsPerThread + 1;
    return static_cast<unsigned>(std::min<std::size_t>(threads, useful));
}

// Threads that are joined when they go out of scope, also while an exception passes.
struct Workers {
    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() {
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    std::vector<std::thread> threads;
};

// Runs work(begin, end, chunk) over `count` items in `chunks` even chunks, the last on the
// calling thread, and returns when all are done; the first exception of a chunk is thrown
// again here, after every thread has ended. A chunk whose thread cannot be started runs on
// the calling thread too.
inline void InChunks(std::size_t count, unsigned chunks,
                     const std::function<void(std::size_t, std::size_t, unsigned)>& work) {
    std::vector<std::exception_ptr> failures(chunks);
    const auto run = [&](unsigned chunk) {
        try {
            work(count * chunk / chunks, count * (chunk + 1) / chunks, chunk);
        } catch (...) {
            failures[chunk] = std::current_exception();
        }
    };
    {
        Workers workers;
        workers.threads.reserve(chunks);
        for (unsigned chunk = 0; chunk + 1 < chunks; ++chunk) {
            try {
                workers.threads.emplace_back(run, chunk);
            } catch (const std::system_error&) {
                run(chunk);
            }
        }
        run(chunks - 1);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

} // namespace cap
