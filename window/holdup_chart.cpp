#include "window/holdup_chart.h"

#include "engine/significant_text.h"

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace cap {
namespace {

constexpr double kHeadroom = 1.05;
constexpr int kMostTickSteps = 6;
constexpr int kReadingDigits = 4;

struct AxisScale {
    double top = 1;
    int ticks = 2;
};

// From 0 up to a round top at or above the value, in steps of 1, 2 or 5 times a power of
// ten, with at most kMostTickSteps steps.
AxisScale NiceScale(double value) {
    if (!(value > 0) || !std::isfinite(value)) {
        return {};
    }
    const double power = std::pow(10.0, std::floor(std::log10(value / kMostTickSteps)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        const double step = factor * power;
        const double steps = std::ceil(value / step - 1e-9);
        if (steps <= kMostTickSteps) {
            return {steps * step, static_cast<int>(steps) + 1};
        }
    }
    return {10 * power * kMostTickSteps, kMostTickSteps + 1};
}

// Each change of an axis lays the whole chart out again, which costs more than all the
// rest of a plot: only a scale that differs is set.
void SetScale(QValueAxis* axis, double value) {
    const AxisScale scale = NiceScale(value);
    if (axis->min() != 0 || axis->max() != scale.top) {
        axis->setRange(0, scale.top);
    }
    if (axis->tickCount() != scale.ticks) {
        axis->setTickCount(scale.ticks);
    }
}

double LastTime(const std::vector<CurvePoint>& curve) {
    return curve.empty() ? 0 : curve.back().time;
}

double FirstVoltage(const std::vector<CurvePoint>& curve) {
    return curve.empty() ? 0 : curve.front().voltage;
}

} // namespace

HoldupChart::HoldupChart(QWidget* parent)
    : QChartView(parent), m_time(new QValueAxis), m_voltage(new QValueAxis) {
    setObjectName(QStringLiteral("holdupChart"));
    setRenderHint(QPainter::Antialiasing);
    // Small enough for the window to fit on a small screen; it takes what room is left.
    setMinimumSize(360, 240);
    QChart* c = chart();
    c->legend()->setAlignment(Qt::AlignBottom);
    m_time->setLabelFormat(QStringLiteral("%.4g"));
    m_voltage->setLabelFormat(QStringLiteral("%.4g"));
    c->addAxis(m_time, Qt::AlignBottom);
    c->addAxis(m_voltage, Qt::AlignLeft);

    m_beginOfLife = addLine("cp_bol", QColor(0x1f, 0x77, 0xb4));
    m_endOfLife = addLine("cp_eol", QColor(0xd6, 0x27, 0x28));
    m_constantCurrent = addLine("cc", QColor(0x2c, 0xa0, 0x2c));
    m_cutoff = addLine("cutoff", QColor(0x7f, 0x7f, 0x7f));
    m_required = addLine("required", QColor(0xff, 0x7f, 0x0e));
    for (QLineSeries* line : {m_cutoff, m_required}) {
        QPen dashed = line->pen();
        dashed.setStyle(Qt::DashLine);
        line->setPen(dashed);
    }
    viewport()->setMouseTracking(true);

    m_ends = new QScatterSeries;
    m_ends->setObjectName(QStringLiteral("ends"));
    m_ends->setMarkerSize(9);
    m_ends->setColor(Qt::black);
    c->addSeries(m_ends);
    m_ends->attachAxis(m_time);
    m_ends->attachAxis(m_voltage);
    retranslate();
}

void HoldupChart::retranslate() {
    chart()->setTitle(
        QCoreApplication::translate("FormHoldup", "端电压：恒功率（寿命初期、末期）与恒流放电"));
    m_time->setTitleText(QCoreApplication::translate("FormHoldup", "时间 (s)"));
    m_voltage->setTitleText(QCoreApplication::translate("FormHoldup", "端电压 (V)"));
    m_beginOfLife->setName(QCoreApplication::translate("FormHoldup", "寿命初期"));
    m_endOfLife->setName(QCoreApplication::translate("FormHoldup", "寿命末期"));
    m_constantCurrent->setName(QCoreApplication::translate("FormHoldup", "恒流放电"));
    m_cutoff->setName(QCoreApplication::translate("FormHoldup", "截止电压"));
    m_required->setName(QCoreApplication::translate("FormHoldup", "所需备电时间"));
    m_ends->setName(QCoreApplication::translate("FormHoldup", "结束点"));
}

QLineSeries* HoldupChart::addLine(const char* name, const QColor& colour) {
    auto* series = new QLineSeries;
    series->setObjectName(QLatin1String(name));
    QPen pen(colour);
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

void HoldupChart::plot(const HoldupResult& result, double dischargeCurrent,
                       std::optional<double> requiredTime) {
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
    if (result.problem != HoldupProblem::None) {
        requiredTime.reset();
    }
    setRanges(result, requiredTime);
    markRequiredTime(requiredTime);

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

// From 0 to a little beyond the longest discharge and the highest voltage, on round ticks.
void HoldupChart::setRanges(const HoldupResult& result, std::optional<double> requiredTime) {
    const double longest = std::max({LastTime(m_curves.beginOfLife), LastTime(m_curves.endOfLife),
                                     LastTime(m_curves.constantCurrent), requiredTime.value_or(0)});
    const double highest =
        std::max({FirstVoltage(m_curves.beginOfLife), FirstVoltage(m_curves.constantCurrent),
                  result.cutoffVoltage, result.startVoltage});
    SetScale(m_time, longest * kHeadroom);
    SetScale(m_voltage, highest * kHeadroom);
}

// From the time axis to the top of the voltage axis; none without a time above 0.
void HoldupChart::markRequiredTime(std::optional<double> requiredTime) {
    m_points.clear();
    if (requiredTime && *requiredTime > 0) {
        m_points = {{*requiredTime, 0}, {*requiredTime, m_voltage->max()}};
    }
    m_required->replace(m_points);
}

QString HoldupChart::readingAt(const QPoint& viewportPoint) const {
    const QPointF scene = mapToScene(viewportPoint);
    QChart* c = chart(); // its mapping functions are not const
    const QPointF inChart = c->mapFromScene(scene);
    if (!c->plotArea().contains(inChart)) {
        return {};
    }
    const QPointF value = c->mapToValue(inChart, m_beginOfLife);
    auto text = [](double v) { return QString::fromStdString(SignificantText(v, kReadingDigits)); };
    return QCoreApplication::translate("FormHoldup", "%1 s，%2 V")
        .arg(text(value.x()), text(value.y()));
}

void HoldupChart::mouseMoveEvent(QMouseEvent* event) {
    const QString reading = readingAt(event->position().toPoint());
    if (reading.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPosition().toPoint(), reading, viewport());
    }
    QChartView::mouseMoveEvent(event);
}

} // namespace cap
