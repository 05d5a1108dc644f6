#pragma once
// Saving a design file: its JSON written whole through the preferences writer, so that a
// failed write leaves the old file and a link gives way to a file of the program's own.

#include "engine/design.h"

#include <QString>

namespace cap {

// False when the file could not be written, or the path is not a regular file.
bool SaveDesignFile(const QString& path, const Design& design);

} // namespace cap
