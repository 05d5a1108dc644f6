#pragma once
// The report's life analysis page: the mission profile with each row's cell temperature and
// life, the combined results, the verdict, and the chart of the hold-up time against the
// years of service drawn as vector lines.

#include "report/report_life.h"

#include <QSize>

class QPainter;

namespace cap {

void PaintLifePage(QPainter& painter, QSize page, const ReportLife& life);

} // namespace cap
