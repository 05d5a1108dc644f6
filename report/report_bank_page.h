#pragma once
// The bank design's pages of the report: its own inputs, its results as the window shows
// them and its verdict in a box.

#include "report/report_rows.h"

#include <vector>

namespace cap {

std::vector<ReportSection> BankSections(const ReportBank& bank);

} // namespace cap
