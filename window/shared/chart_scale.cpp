/*
 * Compares a chart's present state with the wanted one and touches the chart only on a difference.
 */
#include "window/shared/chart_scale.h"

#include <QValueAxis>
#include <QXYSeries>

namespace cap {

void SetAxisScale(QValueAxis* axis, const AxisScale& scale) {
    if (axis->min() != 0 || axis->max() != scale.top) {
        axis->setRange(0, scale.top);
    }
    if (axis->tickCount() != scale.ticks) {
        axis->setTickCount(scale.ticks);
    }
}

void ReplaceIfChanged(QXYSeries* series, const QList<QPointF>& points) {
    // QPointF compares fuzzily: points apart by rounding alone count as unchanged.
    if (series->points() != points) {
        series->replace(points);
    }
}

} // namespace cap
