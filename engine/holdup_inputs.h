#pragma once
// The hold-up analysis's inputs as one table (input_record.h), in the window's order: the
// load, the converter (efficiency, input current limit), the voltages, the required time, the
// end of life and the cell's thermal data. The start and cut-off are left
// out where they follow the main window; the fade is a choice beside them.

#include "engine/holdup_analysis.h"
#include "engine/input_record.h"

#include <span>

namespace cap {

std::span<const InputRecord<HoldupOptions>> HoldupInputRecords();

} // namespace cap
