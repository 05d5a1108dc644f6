#pragma once
// The temporary files of a catalogue being written, removed when the program is ended by
// SIGINT, SIGTERM or (where there is one) SIGHUP instead of being left beside the target.
// Only a program that asks for it gets the signal handlers; for others registering a file
// does nothing.

#include <QString>

namespace cap {

// Installs the handlers, once; each removes the registered files and then ends the
// process as the signal would have.
void RemoveTemporaryFilesOnInterrupt();

// A file the handlers remove while this object lives; a few at a time.
class RemovedOnInterrupt {
public:
    explicit RemovedOnInterrupt(const QString& path);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

private:
    int m_slot = -1; // none free: the next run removes what is left
};

} // namespace cap
