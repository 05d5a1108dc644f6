/*
 * Turns a design into JSON bytes and returns the preferences writer's result for them.
 */
#include "settings/design_save.h"

#include "engine/design_file.h"
#include "settings/preferences.h"

namespace cap {

bool SaveDesignFile(const QString& path, const Design& design) {
    return WritePreferencesContent(path, QByteArray::fromStdString(DesignToJson(design)));
}

} // namespace cap
