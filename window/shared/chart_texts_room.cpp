#include "window/shared/chart_texts_room.h"

#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QLegend>

#include <cmath>

namespace cap {
namespace {

// Either side of the title: the chart's margins.
constexpr int kBesideTitle = 40;

} // namespace

// A minimum size, not a hint: the chart view sets a minimum of its own, which a hint would
// not outweigh.
void KeepChartTextsWhole(QChartView& view, QSize least, int besideLegend) {
    const QChart* chart = view.chart();
    const QSizeF legend = chart->legend()->effectiveSizeHint(Qt::PreferredSize);
    const int title = QFontMetrics(chart->titleFont()).horizontalAdvance(chart->title());
    const int width =
        std::max(static_cast<int>(std::ceil(legend.width())) + besideLegend, title + kBesideTitle);
    view.setMinimumSize(least.expandedTo(QSize(width, 0)));
}

} // namespace cap
