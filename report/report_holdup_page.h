#pragma once
// The report's hold-up page: the analysis's inputs and results, and the chart of terminal
// voltage against time drawn as vector lines from the sampled curves.

#include "report/report_content.h"
#include "report/report_rows.h"

#include <QSize>

#include <array>

class QPainter;

namespace cap {

void PaintHoldupPage(QPainter& painter, QSize page, const ReportHoldup& holdup);

// The page's title, and its inputs and results as rows, as the page shows them.
QString HoldupPageTitle();
std::array<ReportSection, 2> HoldupSections(const ReportHoldup& holdup);

} // namespace cap
