#pragma once
// The selection's read of a local catalogue file through SQLite's own interface: every
// approved part's texts straight from SQLite's UTF-8 into the parts, without a value object
// or a UTF-16 text per column; a read of 100,000 parts spends most of its time there
// otherwise. Each part is prepared for the selection as it is read, while it is at hand. The file
// has passed the lookup's checks on Qt's connection first.

#include "catalogue/local_catalogue.h"
#include "engine/selection.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace cap {

struct LocalPartsRead {
    std::vector<CataloguePart> parts;
    std::vector<std::string> ripples;   // the parts' io, in their order
    std::vector<PreparedPart> prepared; // the parts that can be sized, prepared as read
    QString fault;                      // in the language in use; empty when the read succeeded
};

// Opens the file read-only on a connection of its own; partsRead as in FetchRequest. Every
// statement is interrupted at the deadline, with LocalTimeoutFault() as the fault.
LocalPartsRead ReadLocalPartsDirectly(const QString& file,
                                      const std::function<void(qint64)>& partsRead,
                                      const LocalDeadline& deadline = {});

} // namespace cap
