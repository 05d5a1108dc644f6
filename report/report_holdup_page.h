#pragma once
// The report's hold-up analysis: its sections of rows (inputs and the result table's groups,
// under the window's title) and its chart of terminal voltage against time, drawn as the
// window draws it (grid, cut-off line, end points, legend below the axis titles) in vector
// lines from the sampled curves.

#include "report/report_content.h"
#include "report/report_rows.h"

#include <QRectF>

#include <vector>

class QPainter;

namespace cap {

// The chart in the area; the area's height should be about two thirds of its width.
void PaintHoldupChart(QPainter& painter, QRectF area, const ReportHoldup& holdup);

} // namespace cap
