#pragma once
// An analysis's input as a report row, made from its record: the caption and unit in the
// language in use, the value as its field shows it, an optional one not given as the field's
// hint.

#include "engine/input_record.h"
#include "report/report_rows.h"

#include <optional>

namespace cap {

ReportRow InputRow(const char* caption, const char* unit, const char* hint,
                   const std::optional<double>& value);

template <class Options>
ReportRow InputRow(const InputRecord<Options>& record, const std::optional<double>& value) {
    return InputRow(record.caption, record.unit, record.hint, value);
}

} // namespace cap
