#pragma once
// The chart of terminal voltage against time: the constant-power discharge at begin and end
// of life, the constant-current discharge at the main window's current, the cut-off as a
// horizontal line, the required hold-up time as a vertical one and the end of each discharge
// marked. The series are made once; each plot replaces their points, so that redrawing on
// every keystroke stays cheap. The pointer over the plot area shows its time and voltage.
// A click on a legend entry shows or hides its series; the constant-current curve, the main
// window's and not the load's, starts hidden.

#include "engine/holdup_curve.h"

#include <QChartView>
#include <QList>
#include <QPointF>

#include <optional>
#include <string>
#include <vector>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace cap {

struct ChartLine;

class HoldupChart : public QChartView {
    Q_OBJECT

public:
    explicit HoldupChart(QWidget* parent = nullptr);

    // The size it opens at where the screen has room; it can shrink to a small screen's.
    QSize sizeHint() const override { return {560, 360}; }

    // No curves where the result has a problem; the time axis reaches the required time.
    void plot(const HoldupResult& result, double dischargeCurrent,
              std::optional<double> requiredTime = std::nullopt);
    // Title, axis titles and legend names in the language in use.
    void retranslate();

    // The time and voltage under a point of the viewport, as the pointer's tooltip says them;
    // empty outside the plot area.
    QString readingAt(const QPoint& viewportPoint) const;
    // The series hidden by a legend click (or from the start), by their names.
    std::vector<std::string> hiddenLines() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLineSeries* addLine(const ChartLine& line);
    void replacePoints(QLineSeries* series, const std::vector<CurvePoint>& curve);
    void setRanges(const HoldupResult& result, std::optional<double> requiredTime);
    void markRequiredTime(std::optional<double> requiredTime);
    void markEnds();
    void letLegendToggle();

    HoldupCurves m_curves;
    QList<QPointF> m_points; // reused for every series
    QValueAxis* m_time;
    QValueAxis* m_voltage;
    QLineSeries* m_beginOfLife;
    QLineSeries* m_endOfLife;
    QLineSeries* m_constantCurrent;
    QLineSeries* m_cutoff;
    QLineSeries* m_required;
    QScatterSeries* m_ends;
};

} // namespace cap
