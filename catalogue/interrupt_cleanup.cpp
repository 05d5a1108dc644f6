#include "catalogue/interrupt_cleanup.h"

#include <QFile>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace cap {

namespace {

// A handler may only touch memory that is there before it runs: fixed slots of fixed size,
// each taken by an atomic flag. A path that does not fit is not registered.
constexpr std::size_t kSlots = 8;
constexpr std::size_t kPathBytes = 4096;

struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<bool> ready{false};
    std::array<char, kPathBytes> path{};
};

std::array<Slot, kSlots> g_slots;
std::atomic<bool> g_installed{false};

void RemoveNow(const char* path) {
#ifdef Q_OS_UNIX
    ::unlink(path); // async-signal-safe, unlike std::remove
#else
    std::remove(path);
#endif
}

extern "C" void OnInterrupt(int signal) {
    for (Slot& slot : g_slots) {
        if (slot.ready.load()) {
            RemoveNow(slot.path.data());
        }
    }
    // Ended as the signal would have ended it, so that a shell sees the signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void RemoveTemporaryFilesOnInterrupt() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int signal : {SIGINT, SIGTERM}) {
            std::signal(signal, OnInterrupt);
        }
#ifdef SIGHUP
        std::signal(SIGHUP, OnInterrupt);
#endif
        g_installed = true;
    });
}

RemovedOnInterrupt::RemovedOnInterrupt(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (!g_installed || std::size_t(name.size()) >= kPathBytes) {
        return;
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        bool expected = false;
        if (g_slots[i].taken.compare_exchange_strong(expected, true)) {
            std::memcpy(g_slots[i].path.data(), name.constData(), std::size_t(name.size()) + 1);
            g_slots[i].ready = true;
            m_slot = int(i);
            return;
        }
    }
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
    if (m_slot >= 0) {
        g_slots[std::size_t(m_slot)].ready = false;
        g_slots[std::size_t(m_slot)].taken = false;
    }
}

} // namespace cap
