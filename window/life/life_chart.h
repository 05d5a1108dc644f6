#pragma once
// The chart of the hold-up time against the years of service, from the new bank to its end
// of life, with the required time as a horizontal line and the last point at which the bank
// still meets it marked. The series are made once; each plot replaces their points.

#include "engine/holdup_life.h"

#include <QChartView>
#include <QList>
#include <QPointF>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace cap {

class LifeChart : public QChartView {
    Q_OBJECT

public:
    explicit LifeChart(QWidget* parent = nullptr);

    // No curve without a hold-up; no line without a required time; no mark without a crossing
    // inside the life.
    void plot(const LifeResult& result, const HoldupOptions& options);
    void retranslate();

    const std::vector<LifePoint>& curve() const { return m_curve; }

private:
    std::vector<LifePoint> m_curve;
    QList<QPointF> m_points; // reused for every series
    QValueAxis* m_years;
    QValueAxis* m_seconds;
    QLineSeries* m_holdup;
    QLineSeries* m_required;
    QScatterSeries* m_crossing;
};

} // namespace cap
