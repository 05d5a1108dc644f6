#pragma once
// The least width of a chart whose legend stands beside the plot: its title and its legend's
// entries read whole, in the language in use. Qt Charts cuts a legend name short and lets a
// title run past the edge rather than ask for room, so the view asks for it instead.

#include <QSize>

class QChartView;

namespace cap {

// Called again whenever the chart's texts change. `besideLegend` is the room the axes, the
// margins and a plot still worth reading take beside the legend; `least` the size the chart
// never gets under.
void KeepChartTextsWhole(QChartView& view, QSize least, int besideLegend);

} // namespace cap
