#pragma once
// The hold-up analysis's inputs as one table (input_record.h), in the command line's order:
// the load, the converter's efficiency, the voltages, the required time, the end of life,
// the thermal resistance and the converter's current limit. The start and cut-off are left
// out where they follow the main window; the fade is a choice beside them.

#include "engine/holdup_analysis.h"
#include "engine/input_record.h"

#include <span>

namespace cap {

std::span<const InputRecord<HoldupOptions>> HoldupInputRecords();

} // namespace cap
