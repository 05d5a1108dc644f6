#pragma once
// The report's pages on any paged device (a PDF writer or a printer), A4. The content comes
// in runs of pages: the window's values, the selection window's, then each analysis
// (PageRuns in report_layout.cpp lists them). A run's sections (report_rows.h) flow onto as
// many pages as they need (report_flow.h), each section's heading repeated where it
// continues; a run's figure (a chart, in vector lines) follows its text.

#include "report/report_content.h"

class QPagedPaintDevice;

namespace cap {

// Sets A4 on the device and paints every page; false where the device cannot be painted on.
bool PaintReport(QPagedPaintDevice& device, const ReportContent& content);

} // namespace cap
