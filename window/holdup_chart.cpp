#include "window/holdup_chart.h"

#include "report/holdup_chart_style.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace cap {
namespace {

// Each change of an axis lays the whole chart out again, which costs more than all the
// rest of a plot: only a scale that differs is set.
void SetScale(QValueAxis* axis, const AxisScale& scale) {
    if (axis->min() != 0 || axis->max() != scale.top) {
        axis->setRange(0, scale.top);
    }
    if (axis->tickCount() != scale.ticks) {
        axis->setTickCount(scale.ticks);
    }
}

} // namespace

HoldupChart::HoldupChart(QWidget* parent)
    : QChartView(parent), m_time(new QValueAxis), m_voltage(new QValueAxis) {
    setObjectName(QStringLiteral("holdupChart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(560, 360);
    QChart* c = chart();
    c->legend()->setAlignment(Qt::AlignBottom);
    m_time->setLabelFormat(QStringLiteral("%.4g"));
    m_voltage->setLabelFormat(QStringLiteral("%.4g"));
    c->addAxis(m_time, Qt::AlignBottom);
    c->addAxis(m_voltage, Qt::AlignLeft);

    m_beginOfLife = addLine(kChartCurves[0]);
    m_endOfLife = addLine(kChartCurves[1]);
    m_constantCurrent = addLine(kChartCurves[2]);
    m_cutoff = addLine(kChartCutoff);
    QPen dashed = m_cutoff->pen();
    dashed.setStyle(Qt::DashLine);
    m_cutoff->setPen(dashed);

    m_ends = new QScatterSeries;
    m_ends->setObjectName(QLatin1String(kChartEnds.objectName));
    m_ends->setMarkerSize(9);
    m_ends->setColor(kChartEnds.colour);
    c->addSeries(m_ends);
    m_ends->attachAxis(m_time);
    m_ends->attachAxis(m_voltage);
    retranslate();
}

void HoldupChart::retranslate() {
    chart()->setTitle(ChartTitle());
    m_time->setTitleText(ChartTimeTitle());
    m_voltage->setTitleText(ChartVoltageTitle());
    m_beginOfLife->setName(ChartLineName(kChartCurves[0]));
    m_endOfLife->setName(ChartLineName(kChartCurves[1]));
    m_constantCurrent->setName(ChartLineName(kChartCurves[2]));
    m_cutoff->setName(ChartLineName(kChartCutoff));
    m_ends->setName(ChartLineName(kChartEnds));
}

QLineSeries* HoldupChart::addLine(const ChartLine& line) {
    auto* series = new QLineSeries;
    series->setObjectName(QLatin1String(line.objectName));
    QPen pen(line.colour);
    pen.setWidthF(2);
    series->setPen(pen);
    chart()->addSeries(series);
    series->attachAxis(m_time);
    series->attachAxis(m_voltage);
    return series;
}

void HoldupChart::replacePoints(QLineSeries* series, const std::vector<CurvePoint>& curve) {
    m_points.clear();
    for (const CurvePoint& point : curve) {
        m_points.append(QPointF(point.time, point.voltage));
    }
    series->replace(m_points);
}

void HoldupChart::plot(const HoldupResult& result, double dischargeCurrent) {
    if (result.problem == HoldupProblem::None) {
        SampleHoldupCurves(result, dischargeCurrent, kDefaultCurvePoints, m_curves);
    } else {
        m_curves.beginOfLife.clear();
        m_curves.endOfLife.clear();
        m_curves.constantCurrent.clear();
    }
    replacePoints(m_beginOfLife, m_curves.beginOfLife);
    replacePoints(m_endOfLife, m_curves.endOfLife);
    replacePoints(m_constantCurrent, m_curves.constantCurrent);
    setRanges(result);

    m_points.clear();
    if (result.problem == HoldupProblem::None) {
        m_points = {{0, result.cutoffVoltage}, {m_time->max(), result.cutoffVoltage}};
    }
    m_cutoff->replace(m_points);
    m_points.clear();
    for (const auto* curve :
         {&m_curves.beginOfLife, &m_curves.endOfLife, &m_curves.constantCurrent}) {
        if (!curve->empty()) {
            m_points.append(QPointF(curve->back().time, curve->back().voltage));
        }
    }
    m_ends->replace(m_points);
}

void HoldupChart::setRanges(const HoldupResult& result) {
    const ChartScales scales = ChartScalesOf(result, m_curves);
    SetScale(m_time, scales.time);
    SetScale(m_voltage, scales.voltage);
}

} // namespace cap
