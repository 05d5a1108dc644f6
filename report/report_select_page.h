#pragma once
// The selection's page: the requirement, the first rows of the ranked parts and the part
// chosen, as the selection window shows them.

#include "report/report_rows.h"
#include "report/report_selection.h"

namespace cap {

std::vector<ReportSection> SelectSections(const ReportSelection& selection);

} // namespace cap
