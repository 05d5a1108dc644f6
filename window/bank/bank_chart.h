#pragma once
// The bank design's charts, one tab each: the charge from empty (internal and terminal
// voltage against time, the ready point marked) and the standby's self-discharge (the bank's
// voltage against hours). The series are made once; each plot replaces their points.

#include "engine/bank_curves.h"

#include <QTabWidget>

#include <vector>

class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace cap {

class BankChart : public QTabWidget {
    Q_OBJECT

public:
    explicit BankChart(QWidget* parent = nullptr);

    void plot(const BankDesign& design, const BankOptions& options);
    void retranslate();

private:
    QChartView* m_chargeView;
    QChartView* m_standbyView;
    QValueAxis* m_chargeTime;
    QValueAxis* m_chargeVolts;
    QValueAxis* m_standbyHours;
    QValueAxis* m_standbyVolts;
    QLineSeries* m_internal;
    QLineSeries* m_terminal;
    QScatterSeries* m_ready;
    QLineSeries* m_standby;
    std::vector<BankCurvePoint> m_curve; // reused for every plot
};

} // namespace cap
