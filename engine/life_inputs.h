#pragma once
// The life analysis's own inputs as one table (input_record.h): the cell's thermal
// resistance, the voltage life factor and the end-of-life criteria, which it shares with the
// hold-up analysis, and the required service life. The profile's rows are a table of their
// own; a hold-up beside the life takes the hold-up analysis's inputs.

#include "engine/holdup_life.h"
#include "engine/input_record.h"

#include <span>

namespace cap {

std::span<const InputRecord<LifeInputs>> LifeInputRecords();

// Where the records of end_of_life_inputs.h find the life's values: in its options.
HoldupOptions& InputFields(LifeInputs& inputs);
const HoldupOptions& InputFields(const LifeInputs& inputs);

} // namespace cap
