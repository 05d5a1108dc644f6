#pragma once
// The bank design's values in words, as its window and the report both show them.

#include "engine/bank_results.h"

#include <QString>

namespace cap {

// The row's value as the window shows it: four significant digits and the unit, 是/否 for a
// flag, the end's words, "—" for a row without an answer, "" for a row not asked.
QString BankValueText(const BankResultRow& row, const BankValue& value);

} // namespace cap
