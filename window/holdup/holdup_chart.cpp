/*
 * Turns a hold-up result into lines and dots on one pair of axes. plot samples the curves into
 * m_curves, hands their points to the series, sets the axis ranges, and then draws the two
 * straight marker lines, which reach to the axis maxima and so have to come after the ranges.
 * m_curves is kept between plots because a legend click runs markEnds again without a new result.
 * m_points is one scratch list shared by all the series, so each step clears it, fills it and
 * hands it over before the next step starts.
 */
#include "window/holdup/holdup_chart.h"

#include "presentation/holdup_chart_style.h"
#include "presentation/number_string.h"
#include "window/shared/chart_scale.h"

#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

namespace cap {
HoldupChart::HoldupChart(QWidget* parent)
    : QChartView(parent), m_time(new QValueAxis), m_voltage(new QValueAxis) {
    setObjectName(QStringLiteral("holdupChart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(360, 240);
    QChart* c = chart();
    // Beside the plot, one entry a line: below it, in one row, Qt Charts cuts the names
    // short ("Begin of…") as soon as the chart is narrower than all of them.
    c->legend()->setAlignment(Qt::AlignRight);
    m_time->setLabelFormat(QString::fromLatin1(kTickPrintfFormat));
    m_voltage->setLabelFormat(QString::fromLatin1(kTickPrintfFormat));
    c->addAxis(m_time, Qt::AlignBottom);
    c->addAxis(m_voltage, Qt::AlignLeft);

    // The axes have to be on the chart by now: addLine attaches each new series to both, and Qt
    // Charts refuses to attach an axis that the chart does not hold.
    m_beginOfLife = addLine(kChartCurves[0]);
    m_endOfLife = addLine(kChartCurves[1]);
    m_constantCurrent = addLine(kChartCurves[2]);
    m_cutoff = addLine(kChartCutoff);
    m_required = addLine(kChartRequired);
    // pen() returns a copy, so the dash style takes effect only once the changed pen is set again.
    for (QLineSeries* line : {m_cutoff, m_required}) {
        QPen dashed = line->pen();
        dashed.setStyle(Qt::DashLine);
        line->setPen(dashed);
    }
    // Without tracking, Qt sends mouse moves only while a button is held, and the reading would
    // appear only during a drag. The viewport is the widget that receives the moves.
    viewport()->setMouseTracking(true);

    m_ends = new QScatterSeries;
    m_ends->setObjectName(QLatin1String(kChartEnds.objectName));
    m_ends->setMarkerSize(9);
    m_ends->setColor(kChartEnds.colour);
    c->addSeries(m_ends);
    m_ends->attachAxis(m_time);
    m_ends->attachAxis(m_voltage);
    // Hidden before the legend is connected, so this change runs no handler; the first show() in
    // letLegendToggle then greys the entry.
    m_constantCurrent->setVisible(false);
    letLegendToggle();
    retranslate();
}

// A hidden series keeps its legend entry, greyed, so that a second click brings it back.
void HoldupChart::letLegendToggle() {
    // Run this once, after the last series is added: a series added later would have no handlers,
    // and a second run would connect each click twice, so that one click hid the series and showed
    // it again.
    for (QLegendMarker* marker : chart()->legend()->markers()) {
        const auto show = [marker] {
            QAbstractSeries* series = marker->series();
            // Qt Charts hides the marker together with its series, so it is made visible again on
            // each change; otherwise nothing would be left to click.
            marker->setVisible(true);
            // Only the alpha of the label changes, 1.0 for a shown series and 0.4 for a hidden
            // one, so the text keeps its colour.
            const float alpha = series->isVisible() ? 1.0F : 0.4F;
            QBrush label = marker->labelBrush();
            QColor colour = label.color();
            colour.setAlphaF(alpha);
            label.setColor(colour);
            marker->setLabelBrush(label);
        };
        // The entry and the end dots react to the series' visibility and not to the click, so they
        // stay right when code calls setVisible too.
        connect(marker->series(), &QAbstractSeries::visibleChanged, this, [this, show] {
            show();
            markEnds();
        });
        connect(marker, &QLegendMarker::clicked, this,
                [marker] { marker->series()->setVisible(!marker->series()->isVisible()); });
        // Brings the entry into line with the state the series starts in, as no signal has
        // reported it.
        show();
    }
}

// Returns object names, not legend names, so the list does not change with the language. It covers
// every series on the chart, the end dots included.
std::vector<std::string> HoldupChart::hiddenLines() const {
    std::vector<std::string> hidden;
    for (const QAbstractSeries* series : chart()->series()) {
        if (!series->isVisible()) {
            hidden.push_back(series->objectName().toStdString());
        }
    }
    return hidden;
}

void HoldupChart::retranslate() {
    chart()->setTitle(ChartTitle());
    m_time->setTitleText(ChartTimeTitle());
    m_voltage->setTitleText(ChartVoltageTitle());
    m_beginOfLife->setName(ChartLineName(kChartCurves[0]));
    m_endOfLife->setName(ChartLineName(kChartCurves[1]));
    m_constantCurrent->setName(ChartLineName(kChartCurves[2]));
    m_cutoff->setName(ChartLineName(kChartCutoff));
    m_required->setName(ChartLineName(kChartRequired));
    m_ends->setName(ChartLineName(kChartEnds));
}

QLineSeries* HoldupChart::addLine(const ChartLine& line) {
    auto* series = new QLineSeries;
    series->setObjectName(QLatin1String(line.objectName));
    QPen pen(line.colour);
    pen.setWidthF(2);
    series->setPen(pen);
    // The series must be in the chart before its axes are attached. The chart also takes ownership
    // of it, so the class never deletes its series.
    chart()->addSeries(series);
    series->attachAxis(m_time);
    series->attachAxis(m_voltage);
    return series;
}

void HoldupChart::replacePoints(QLineSeries* series, const std::vector<CurvePoint>& curve) {
    // An empty curve leaves the list empty, which clears the line.
    m_points.clear();
    for (const CurvePoint& point : curve) {
        m_points.append(QPointF(point.time, point.voltage));
    }
    ReplaceIfChanged(series, m_points);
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
    // With a problem the required time is dropped before the ranges are set, so it neither
    // stretches the time axis nor draws its vertical line.
    if (result.problem != HoldupProblem::None) {
        requiredTime.reset();
    }
    // Needs the new m_curves, and must precede the marker lines, which read max() of the axes.
    // With a stale maximum they would stop short of the plot's edge or run past it.
    setRanges(result, requiredTime);
    markRequiredTime(requiredTime);

    m_points.clear();
    if (result.problem == HoldupProblem::None) {
        // Two points are enough for a horizontal line: a cut-off of 5.5 V on an axis ending at 12
        // s gives (0, 5.5) and (12, 5.5).
        m_points = {{0, result.cutoffVoltage}, {m_time->max(), result.cutoffVoltage}};
    }
    ReplaceIfChanged(m_cutoff, m_points);
    markEnds();
}

// The end of each curve shown.
void HoldupChart::markEnds() {
    m_points.clear();
    const std::pair<const QLineSeries*, const std::vector<CurvePoint>*> curves[] = {
        {m_beginOfLife, &m_curves.beginOfLife},
        {m_endOfLife, &m_curves.endOfLife},
        {m_constantCurrent, &m_curves.constantCurrent}};
    for (const auto& [series, curve] : curves) {
        // A curve that is hidden or has no points gets no dot. The empty check also guards back(),
        // which is undefined on an empty vector.
        if (series->isVisible() && !curve->empty()) {
            m_points.append(QPointF(curve->back().time, curve->back().voltage));
        }
    }
    ReplaceIfChanged(m_ends, m_points);
}

void HoldupChart::setRanges(const HoldupResult& result, std::optional<double> requiredTime) {
    const ChartScales scales = ChartScalesOf(result, m_curves, requiredTime);
    SetAxisScale(m_time, scales.time);
    SetAxisScale(m_voltage, scales.voltage);
}

// From the time axis to the top of the voltage axis; none without a time above 0.
void HoldupChart::markRequiredTime(std::optional<double> requiredTime) {
    m_points.clear();
    // No time, 0 or a negative time leaves the list empty, which removes an earlier line. A time
    // of 2 s under a voltage axis ending at 60 gives (2, 0) and (2, 60).
    if (requiredTime && *requiredTime > 0) {
        m_points = {{*requiredTime, 0}, {*requiredTime, m_voltage->max()}};
    }
    ReplaceIfChanged(m_required, m_points);
}

QString HoldupChart::readingAt(const QPoint& viewportPoint) const {
    // The point goes from viewport to scene to chart coordinates. plotArea() is in chart
    // coordinates, so the test for being inside has to wait for the last of these.
    const QPointF scene = mapToScene(viewportPoint);
    QChart* c = chart(); // its mapping functions are not const
    const QPointF inChart = c->mapFromScene(scene);
    if (!c->plotArea().contains(inChart)) {
        return {};
    }
    // Any of the series would give the same value, since all are attached to the same two axes.
    // The curve's own points play no part, so the reading works with no curve drawn.
    const QPointF value = c->mapToValue(inChart, m_beginOfLife);
    auto text = [](double v) { return NumberString(v, kResultFormat); };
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
    // The base class still gets the move, so the chart view's own mouse handling goes on.
    QChartView::mouseMoveEvent(event);
}

} // namespace cap
