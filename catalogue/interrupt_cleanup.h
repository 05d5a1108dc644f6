#pragma once
// The temporary files of a catalogue being written, and the process's private FreeTDS folder,
// removed when the program is ended by SIGINT, SIGTERM or (where there is one) SIGHUP instead
// of being left behind. Only a program that asks for it gets the signal handlers (the
// commands that write a catalogue, and every program that prepares the FreeTDS configuration);
// registering a path costs the others nothing and removes nothing.

#include <QString>

namespace cap {

// Installs the handlers, once; each removes the registered paths (files first, then the
// folders, which are empty by then) and then ends the process as the signal would have. A
// signal the program was started with ignored (as nohup ignores SIGHUP) stays ignored.
void RemoveTemporaryFilesOnInterrupt();

// What a handler does with a registered path.
enum class Removal { File, EmptyFolder };

// A path the handlers remove while this object lives; a few dozen at a time.
class RemovedOnInterrupt {
public:
    explicit RemovedOnInterrupt(const QString& path, Removal removal = Removal::File);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

private:
    int m_slot = -1; // none free: the next run removes what is left
};

} // namespace cap
