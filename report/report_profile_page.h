#pragma once
// The report's load profile analysis: its sections (the steps, the results of both banks, the
// verdict) and its chart of the voltages and the current against time, drawn as vector lines.

#include "report/report_profile.h"
#include "report/report_rows.h"

#include <QRectF>

#include <vector>

class QPainter;

namespace cap {

std::vector<ReportSection> ProfileSections(const ReportProfile& profile);

// The chart in the area; the area's height should be about two thirds of its width.
void PaintProfileChart(QPainter& painter, QRectF area, const ReportProfile& profile);

} // namespace cap
