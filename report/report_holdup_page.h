#pragma once
// The report's hold-up page: the analysis's inputs and results, and the chart of terminal
// voltage against time drawn as vector lines from the sampled curves.

#include "report/report_content.h"

#include <QSize>

class QPainter;

namespace cap {

void PaintHoldupPage(QPainter& painter, QSize page, const ReportHoldup& holdup);

} // namespace cap
