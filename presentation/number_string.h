#pragma once
// The engine's number forms as the texts that widgets and pages take.

#include "engine/number_format.h"

#include <QString>

namespace cap {

QString NumberString(double value, NumberFormat form);

} // namespace cap
