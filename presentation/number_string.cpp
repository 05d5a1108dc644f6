/*
 * Converts the engine's formatted number, read as UTF-8, to QString.
 */
#include "presentation/number_string.h"

namespace cap {

QString NumberString(double value, NumberFormat form) {
    return QString::fromStdString(FormatNumber(value, form));
}

} // namespace cap
