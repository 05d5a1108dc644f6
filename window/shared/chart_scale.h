#pragma once
// Setting a chart's axes and series, only where they change, shared by the analyses' charts.

#include "presentation/holdup_chart_style.h"

#include <QList>
#include <QPointF>

class QValueAxis;
class QXYSeries;

namespace cap {

// Each change of an axis lays the whole chart out again, which costs more than all the
// rest of a plot: only a scale that differs is set.
void SetAxisScale(QValueAxis* axis, const AxisScale& scale);

// A replaced series works out its line's outline again and repaints its part of the chart even
// with the same points, as most series have on a key that is not about them: only new points
// are set.
void ReplaceIfChanged(QXYSeries* series, const QList<QPointF>& points);

} // namespace cap
