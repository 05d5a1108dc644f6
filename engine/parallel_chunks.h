#pragma once
// Work split over threads in even chunks, for the selection. Not part of the engine's
// interface.

#include <algorithm>
#include <cstddef>
#include <functional>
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

// Runs work(begin, end, chunk) over `count` items in `chunks` even chunks, the last on the
// calling thread, and returns when all are done.
inline void InChunks(std::size_t count, unsigned chunks,
                     const std::function<void(std::size_t, std::size_t, unsigned)>& work) {
    std::vector<std::thread> workers;
    workers.reserve(chunks);
    const auto bound = [&](unsigned chunk) { return count * chunk / chunks; };
    for (unsigned chunk = 0; chunk + 1 < chunks; ++chunk) {
        workers.emplace_back(work, bound(chunk), bound(chunk + 1), chunk);
    }
    work(bound(chunks - 1), count, chunks - 1);
    for (std::thread& worker : workers) {
        worker.join();
    }
}

} // namespace cap
