#pragma once
// Setting a chart axis to a round scale, shared by the hold-up and the life chart.

#include "presentation/holdup_chart_style.h"

class QValueAxis;

namespace cap {

// Each change of an axis lays the whole chart out again, which costs more than all the
// rest of a plot: only a scale that differs is set.
void SetAxisScale(QValueAxis* axis, const AxisScale& scale);

} // namespace cap
