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
#elif defined(Q_OS_WIN)
#include <direct.h>
#endif

namespace cap {

namespace {

// A handler may only touch memory that is there before it runs: fixed slots of fixed size,
// each taken by an atomic flag. A path that does not fit is not registered.
constexpr std::size_t kSlots = 32;
constexpr std::size_t kPathBytes = 4096;

struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<bool> ready{false};
    std::atomic<bool> folder{false};
    std::array<char, kPathBytes> path{};
};

std::array<Slot, kSlots> g_slots;

// Both async-signal-safe, unlike std::remove.
void RemoveNow(const Slot& slot) {
#ifdef Q_OS_UNIX
    if (slot.folder.load()) {
        ::rmdir(slot.path.data());
    } else {
        ::unlink(slot.path.data());
    }
#elif defined(Q_OS_WIN)
    if (slot.folder.load()) {
        ::_rmdir(slot.path.data());
    } else {
        std::remove(slot.path.data());
    }
#else
    std::remove(slot.path.data());
#endif
}

// The files first: a folder goes only once it is empty.
void RemoveRegistered(bool folders) {
    for (const Slot& slot : g_slots) {
        if (slot.ready.load() && slot.folder.load() == folders) {
            RemoveNow(slot);
        }
    }
}

extern "C" void OnInterrupt(int signal) {
    RemoveRegistered(false);
    RemoveRegistered(true);
    // Ended as the signal would have ended it, so that a shell sees the signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void HandleUnlessIgnored(int signal) {
    if (std::signal(signal, OnInterrupt) == SIG_IGN) {
        std::signal(signal, SIG_IGN);
    }
}

} // namespace

void RemoveTemporaryFilesOnInterrupt() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int signal : {SIGINT, SIGTERM}) {
            HandleUnlessIgnored(signal);
        }
#ifdef SIGHUP
        HandleUnlessIgnored(SIGHUP);
#endif
    });
}

RemovedOnInterrupt::RemovedOnInterrupt(const QString& path, Removal removal) {
    const QByteArray name = QFile::encodeName(path);
    if (std::size_t(name.size()) >= kPathBytes) {
        return;
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        bool expected = false;
        if (g_slots[i].taken.compare_exchange_strong(expected, true)) {
            std::memcpy(g_slots[i].path.data(), name.constData(), std::size_t(name.size()) + 1);
            g_slots[i].folder = removal == Removal::EmptyFolder;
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
