#pragma once
// The selection's read of a local catalogue file through SQLite's own interface: every
// approved part's texts straight from SQLite's UTF-8 into the parts, without a value object
// or a UTF-16 text per column; a read of 100,000 parts spends most of its time there
// otherwise. Each part is prepared for the selection as it is read, while it is at hand. The file
// has passed the lookup's checks on Qt's connection first.

#include "catalogue/local_catalogue.h"
#include "engine/selection.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cap {

struct LocalPartsRead {
    std::vector<CataloguePart> parts;
    std::vector<std::string> ripples;   // the parts' io, in their order
    std::vector<PreparedPart> prepared; // the parts that can be sized, prepared as read
    QString fault;                      // in the language in use; empty when the read succeeded
    bool replaced = false; // the path named another file once the readers had opened it
};

// Which file a path names at a moment: a catalogue replaced by rename, as sync and import
// replace it, is another file under the same path.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    bool known = false; // not known where the path names nothing, or where no system tells
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const QString& path);

// Opens the file read-only on connections of its own, each in a read transaction, and reads
// nothing when the path no longer names the file it named at `opened` (taken before the
// file's first connection, the checks' included): the read is then `replaced`. partsRead as
// in FetchRequest. Every statement is interrupted at the deadline, with LocalTimeoutFault()
// as the fault.
LocalPartsRead ReadLocalPartsDirectly(const QString& file, const FileIdentity& opened,
                                      const std::function<void(qint64)>& partsRead,
                                      const LocalDeadline& deadline = {});

} // namespace cap
