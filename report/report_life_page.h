#pragma once
// The report's life analysis: its sections (LifeSections in report_rows.h) and its chart of
// the hold-up time against the years of service, drawn as vector lines.

#include "report/report_life.h"
#include "report/report_rows.h"

#include <QRectF>

class QPainter;

namespace cap {

// The chart in the area; the area's height should be about two thirds of its width.
void PaintLifeChart(QPainter& painter, QRectF area, const ReportLife& life);

} // namespace cap
