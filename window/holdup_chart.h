#pragma once
// The chart of terminal voltage against time: the constant-power discharge at begin and end
// of life, the constant-current discharge at the main window's current, the cut-off as a
// horizontal line and the end of each discharge marked. The series are made once; each
// plot replaces their points, so that redrawing on every keystroke stays cheap.

#include "engine/holdup_curve.h"

#include <QChartView>
#include <QList>
#include <QPointF>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace cap {

struct ChartLine;

class HoldupChart : public QChartView {
    Q_OBJECT

public:
    explicit HoldupChart(QWidget* parent = nullptr);

    // No curves where the result has a problem.
    void plot(const HoldupResult& result, double dischargeCurrent);
    // Title, axis titles and legend names in the language in use.
    void retranslate();

private:
    QLineSeries* addLine(const ChartLine& line);
    void replacePoints(QLineSeries* series, const std::vector<CurvePoint>& curve);
    void setRanges(const HoldupResult& result);

    HoldupCurves m_curves;
    QList<QPointF> m_points; // reused for every series
    QValueAxis* m_time;
    QValueAxis* m_voltage;
    QLineSeries* m_beginOfLife;
    QLineSeries* m_endOfLife;
    QLineSeries* m_constantCurrent;
    QLineSeries* m_cutoff;
    QScatterSeries* m_ends;
};

} // namespace cap
