#pragma once
// The chart of a load profile against time: the terminal and the internal voltage of the new
// and of the end-of-life bank, their currents on a second axis, the cut-off as a dashed line
// and the point where each bank fails marked. The series are made once; each plot replaces
// their points.

#include "engine/load_profile_curve.h"

#include <QChartView>
#include <QList>
#include <QPointF>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace cap {

class LoadProfileChart : public QChartView {
    Q_OBJECT

public:
    explicit LoadProfileChart(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {640, 360}; }

    // No curves where the result has a problem.
    void plot(const ProfileCurves& curves, const ProfileResult& result, double cutoff);
    void retranslate();

private:
    struct BankSeries {
        QLineSeries* terminal;
        QLineSeries* internal;
        QLineSeries* current;
    };
    BankSeries addBank(const char* suffix, const QColor& colour);
    QLineSeries* addLine(const char* name, const QPen& pen, QValueAxis* values);
    void replace(const BankSeries& series, const std::vector<ProfilePoint>& curve);

    QList<QPointF> m_points; // reused for every series
    QValueAxis* m_time;
    QValueAxis* m_voltage;
    QValueAxis* m_current;
    BankSeries m_new;
    BankSeries m_aged;
    QLineSeries* m_cutoff;
    QScatterSeries* m_failures;
};

} // namespace cap
