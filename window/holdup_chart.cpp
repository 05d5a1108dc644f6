/*
 * Plots the terminal voltage over time for three discharges, with a dashed cut-off line and a dot
 * at the end of each curve. plot samples the curves into m_curves, replaces the points of the
 * lines, fits the axes to them, and only then draws the cut-off, which runs to the end of the time
 * axis. The series are created once in the constructor, and m_points is a scratch list that each
 * step clears and refills.
 */
#include "window/holdup_chart.h"

#include "window/chart_scale.h"

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace cap {
namespace {

// Leaves 5 % beyond the data, so that no curve ends right at the edge.
constexpr double kHeadroom = 1.05;

double LastTime(const std::vector<CurvePoint>& curve) {
    // The last point counts as the latest, so a curve must be in time order. An empty one gives 0,
    // which never wins the maximum in setRanges.
    return curve.empty() ? 0 : curve.back().time;
}

double FirstVoltage(const std::vector<CurvePoint>& curve) {
    // The first point stands for the highest, as the voltage falls during a discharge.
    return curve.empty() ? 0 : curve.front().voltage;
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

    // Both axes are on the chart by now, as addLine needs them there to attach the series.
    m_beginOfLife = addLine("cp_bol", QColor(0x1f, 0x77, 0xb4));
    m_endOfLife = addLine("cp_eol", QColor(0xd6, 0x27, 0x28));
    m_constantCurrent = addLine("cc", QColor(0x2c, 0xa0, 0x2c));
    m_cutoff = addLine("cutoff", QColor(0x7f, 0x7f, 0x7f));
    // A copy of the pen is changed, so it has to be set again to take effect.
    QPen dashed = m_cutoff->pen();
    dashed.setStyle(Qt::DashLine);
    m_cutoff->setPen(dashed);

    m_ends = new QScatterSeries;
    m_ends->setObjectName(QStringLiteral("ends"));
    m_ends->setMarkerSize(9);
    m_ends->setColor(Qt::black);
    c->addSeries(m_ends);
    m_ends->attachAxis(m_time);
    m_ends->attachAxis(m_voltage);
    // Comes last because it names every series, so all of them must exist.
    retranslate();
}

void HoldupChart::retranslate() {
    chart()->setTitle(
        QCoreApplication::translate("FormHoldup", "端电压：恒功率（寿命初期、末期）与恒流放电"));
    m_time->setTitleText(QCoreApplication::translate("FormHoldup", "时间 (s)"));
    m_voltage->setTitleText(QCoreApplication::translate("FormHoldup", "端电压 (V)"));
    // Only the names shown in the legend change with the language; the object names given at
    // creation stay the same.
    m_beginOfLife->setName(QCoreApplication::translate("FormHoldup", "寿命初期"));
    m_endOfLife->setName(QCoreApplication::translate("FormHoldup", "寿命末期"));
    m_constantCurrent->setName(QCoreApplication::translate("FormHoldup", "恒流放电"));
    m_cutoff->setName(QCoreApplication::translate("FormHoldup", "截止电压"));
    m_ends->setName(QCoreApplication::translate("FormHoldup", "结束点"));
}

QLineSeries* HoldupChart::addLine(const char* name, const QColor& colour) {
    auto* series = new QLineSeries;
    series->setObjectName(QLatin1String(name));
    QPen pen(colour);
    pen.setWidthF(2);
    series->setPen(pen);
    // The series has to be in the chart before an axis can be attached. From here on the chart
    // owns it.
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
    // Replacing the whole list notifies the chart once, where appending points to the series would
    // do so for each one.
    series->replace(m_points);
}

void HoldupChart::plot(const HoldupResult& result, double dischargeCurrent) {
    if (result.problem == HoldupProblem::None) {
        SampleHoldupCurves(result, dischargeCurrent, kDefaultCurvePoints, m_curves);
    } else {
        // Without this the curves of the last good result would stay on the chart beside the
        // problem.
        m_curves.beginOfLife.clear();
        m_curves.endOfLife.clear();
        m_curves.constantCurrent.clear();
    }
    replacePoints(m_beginOfLife, m_curves.beginOfLife);
    replacePoints(m_endOfLife, m_curves.endOfLife);
    replacePoints(m_constantCurrent, m_curves.constantCurrent);
    // Must follow the sampling, whose curves it measures, and precede the cut-off line, which
    // reads the new m_time->max().
    setRanges(result);

    m_points.clear();
    if (result.problem == HoldupProblem::None) {
        // A cut-off of 5.5 V on a time axis ending at 12 s gives the points (0, 5.5) and (12,
        // 5.5). With a problem the list stays empty and the line disappears.
        m_points = {{0, result.cutoffVoltage}, {m_time->max(), result.cutoffVoltage}};
    }
    m_cutoff->replace(m_points);
    m_points.clear();
    for (const auto* curve :
         {&m_curves.beginOfLife, &m_curves.endOfLife, &m_curves.constantCurrent}) {
        // Guards back(), which is undefined on an empty vector; such a curve simply gets no dot.
        if (!curve->empty()) {
            m_points.append(QPointF(curve->back().time, curve->back().voltage));
        }
    }
    m_ends->replace(m_points);
}

// From 0 to a little beyond the longest discharge and the highest voltage, on round ticks.
void HoldupChart::setRanges(const HoldupResult& result) {
    // Discharges ending at 8, 6 and 10 s give 10, and SetRoundScale is then asked for 10.5. With
    // no curves at all it is asked for 0.
    const double longest = std::max({LastTime(m_curves.beginOfLife), LastTime(m_curves.endOfLife),
                                     LastTime(m_curves.constantCurrent)});
    // The start and cut-off voltages count as well, so the voltage axis still has a range from the
    // result when the curves are empty, and the cut-off line fits below its top.
    const double highest =
        std::max({FirstVoltage(m_curves.beginOfLife), FirstVoltage(m_curves.constantCurrent),
                  result.cutoffVoltage, result.startVoltage});
    SetRoundScale(m_time, longest * kHeadroom);
    SetRoundScale(m_voltage, highest * kHeadroom);
}

} // namespace cap
