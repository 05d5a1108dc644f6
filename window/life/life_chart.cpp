/*
 * Draws the hold-up time over the years of service as three series that share one pair of axes.
 * The constructor hands the axes and series to the chart, which owns them from then on, and plot
 * only replaces points and scales. The order in plot counts: the sampled curve gives both axis
 * ranges, and the required line is then drawn to the end of the year axis as scaled.
 */
#include "window/life/life_chart.h"

#include "presentation/number_string.h"
#include "window/shared/chart_scale.h"

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace cap {
namespace {

// The seconds axis is scaled for 5 % more than the highest value: a peak of 40 s asks NiceScale
// for 42.
constexpr double kHeadroom = 1.05;

// The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation.
QString Tr(const char* source) {
    return QCoreApplication::translate("FormLife", source);
}

} // namespace

LifeChart::LifeChart(QWidget* parent)
    : QChartView(parent), m_years(new QValueAxis), m_seconds(new QValueAxis),
      m_holdup(new QLineSeries), m_required(new QLineSeries), m_crossing(new QScatterSeries) {
    setObjectName(QStringLiteral("lifeChart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(480, 320);
    QChart* c = chart();
    c->setDropShadowEnabled(false);
    c->legend()->setAlignment(Qt::AlignBottom);
    m_years->setLabelFormat(QString::fromLatin1(kTickPrintfFormat));
    m_seconds->setLabelFormat(QString::fromLatin1(kTickPrintfFormat));
    c->addAxis(m_years, Qt::AlignBottom);
    c->addAxis(m_seconds, Qt::AlignLeft);
    m_holdup->setObjectName(QStringLiteral("holdup"));
    QPen pen(QColor(0x1f, 0x77, 0xb4));
    pen.setWidthF(2);
    m_holdup->setPen(pen);
    m_required->setObjectName(QStringLiteral("required"));
    QPen dashed(QColor(0x7f, 0x7f, 0x7f));
    dashed.setWidthF(2);
    dashed.setStyle(Qt::DashLine);
    m_required->setPen(dashed);
    m_crossing->setObjectName(QStringLiteral("crossing"));
    m_crossing->setMarkerSize(10);
    m_crossing->setColor(QColor(0xd6, 0x27, 0x28));
    // A series can be attached to an axis only once both belong to the chart, so addSeries comes
    // first.
    for (QAbstractSeries* series :
         std::initializer_list<QAbstractSeries*>{m_holdup, m_required, m_crossing}) {
        c->addSeries(series);
        series->attachAxis(m_years);
        series->attachAxis(m_seconds);
    }
    retranslate();
}

void LifeChart::retranslate() {
    chart()->setTitle(Tr(QT_TRANSLATE_NOOP("FormLife", "备电时间随使用年限的变化")));
    m_years->setTitleText(Tr(QT_TRANSLATE_NOOP("FormLife", "使用年限 (年)")));
    m_seconds->setTitleText(Tr(QT_TRANSLATE_NOOP("FormLife", "备电时间 (s)")));
    m_holdup->setName(Tr(QT_TRANSLATE_NOOP("FormLife", "备电时间")));
    m_required->setName(Tr(QT_TRANSLATE_NOOP("FormLife", "所需备电时间")));
    m_crossing->setName(Tr(QT_TRANSLATE_NOOP("FormLife", "满足要求的最后时刻")));
}

void LifeChart::plot(const LifeResult& result, const HoldupOptions& options) {
    SampleLifeCurve(result, options, kDefaultLifePoints, m_curve);
    m_points.clear();
    double highest = 0;
    for (const LifePoint& point : m_curve) {
        m_points.append(QPointF(point.years, point.holdup));
        highest = std::max(highest, point.holdup);
    }
    ReplaceIfChanged(m_holdup, m_points);
    // Covers both optional values, which are dereferenced below only where this holds.
    const bool required = !m_curve.empty() && result.requirement && options.requiredTime;
    if (required) {
        highest = std::max(highest, *options.requiredTime);
    }
    SetAxisScale(m_years, NiceScale(m_curve.empty() ? 0 : m_curve.back().years));
    SetAxisScale(m_seconds, NiceScale(highest * kHeadroom));

    m_points.clear();
    if (required) {
        m_points = {{0, *options.requiredTime}, {m_years->max(), *options.requiredTime}};
    }
    ReplaceIfChanged(m_required, m_points);
    m_points.clear();
    // The mark needs a bank that meets the requirement when new and stops meeting it within its
    // life. Its height is computed at the wear of that moment, so it does not depend on where the
    // curve was sampled.
    if (required && result.requirement->metAtStart && !result.requirement->metThroughLife) {
        m_points.append(
            QPointF(result.requirement->metUntil / kHoursPerYear,
                    HoldupTimeAfter(result, options, result.requirement->metUntilWear)));
    }
    ReplaceIfChanged(m_crossing, m_points);
}

} // namespace cap
