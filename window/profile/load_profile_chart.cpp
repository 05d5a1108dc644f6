#include "window/profile/load_profile_chart.h"

#include "presentation/number_string.h"
#include "window/shared/chart_scale.h"
#include "window/shared/chart_texts_room.h"

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace cap {
namespace {

constexpr double kHeadroom = 1.05;
// Beside the legend: both axes (voltage and current) with their labels and titles, the
// margins and a plot still worth reading.
constexpr int kBesideLegendWidth = 310;
constexpr QSize kLeastSize(320, 300);
// Points of a series beyond which it is thinned to the extremes of its spans of time: about
// two a pixel of the plot.
constexpr std::size_t kMostPoints = 600;

QString Tr(const char* source) {
    return QCoreApplication::translate("FormProfile", source);
}

QPen Pen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour);
    pen.setWidthF(2);
    pen.setStyle(style);
    return pen;
}

// The failure's point: where the bank's curve ends.
void AddFailure(QList<QPointF>& points, const ProfileRun& run,
                const std::vector<ProfilePoint>& curve) {
    if (!run.ridesThrough && !curve.empty()) {
        points.append(QPointF(curve.back().time, curve.back().terminal));
    }
}

struct Extent {
    double time = 0;
    double voltage = 0;
    double current = 0;
    bool charging = false;
};

void Widen(Extent& extent, const std::vector<ProfilePoint>& curve) {
    for (const ProfilePoint& p : curve) {
        extent.time = std::max(extent.time, p.time);
        extent.voltage = std::max({extent.voltage, p.terminal, p.internal});
        extent.current = std::max(extent.current, std::fabs(p.current));
        extent.charging = extent.charging || p.current < 0;
    }
}

} // namespace

LoadProfileChart::LoadProfileChart(QWidget* parent)
    : QChartView(parent), m_time(new QValueAxis), m_voltage(new QValueAxis),
      m_current(new QValueAxis) {
    setObjectName(QStringLiteral("profileChart"));
    setRenderHint(QPainter::Antialiasing);
    QChart* c = chart();
    c->setDropShadowEnabled(false);
    c->legend()->setAlignment(Qt::AlignRight);
    for (QValueAxis* axis : {m_time, m_voltage, m_current}) {
        axis->setLabelFormat(QString::fromLatin1(kTickPrintfFormat));
        // Labels such as -0.04 are not cut to "-0..." when the range changes.
        axis->setTruncateLabels(false);
    }
    c->addAxis(m_time, Qt::AlignBottom);
    c->addAxis(m_voltage, Qt::AlignLeft);
    c->addAxis(m_current, Qt::AlignRight);
    m_new = addBank("bol", QColor(0x1f, 0x77, 0xb4));
    m_aged = addBank("eol", QColor(0xd6, 0x27, 0x28));
    m_cutoff = addLine("cutoff", Pen(QColor(0x7f, 0x7f, 0x7f), Qt::DashLine), m_voltage);
    m_failures = new QScatterSeries;
    m_failures->setObjectName(QStringLiteral("failures"));
    m_failures->setMarkerSize(10);
    m_failures->setColor(Qt::black);
    c->addSeries(m_failures);
    m_failures->attachAxis(m_time);
    m_failures->attachAxis(m_voltage);
    retranslate();
}

QLineSeries* LoadProfileChart::addLine(const char* name, const QPen& pen, QValueAxis* values) {
    auto* series = new QLineSeries;
    series->setObjectName(QLatin1String(name));
    series->setPen(pen);
    chart()->addSeries(series);
    series->attachAxis(m_time);
    series->attachAxis(values);
    return series;
}

// Solid lines only: a dashed pen along a curve of a thousand points costs the raster engine
// a hundred milliseconds a paint. The internal voltage is lighter and thinner, the current
// darker and thinner.
LoadProfileChart::BankSeries LoadProfileChart::addBank(const char* suffix, const QColor& colour) {
    const QByteArray end(suffix);
    QPen thin = Pen(colour.lighter(150));
    thin.setWidthF(1);
    QPen current = Pen(colour.darker(150));
    current.setWidthF(1);
    return {addLine(("terminal_" + end).constData(), Pen(colour), m_voltage),
            addLine(("internal_" + end).constData(), thin, m_voltage),
            addLine(("current_" + end).constData(), current, m_current)};
}

void LoadProfileChart::retranslate() {
    chart()->setTitle(Tr(QT_TRANSLATE_NOOP("FormProfile", "负载曲线下的电压与电流")));
    m_time->setTitleText(Tr(QT_TRANSLATE_NOOP("FormProfile", "时间 (s)")));
    m_voltage->setTitleText(Tr(QT_TRANSLATE_NOOP("FormProfile", "电压 (V)")));
    m_current->setTitleText(Tr(QT_TRANSLATE_NOOP("FormProfile", "电流 (A)")));
    m_new.terminal->setName(Tr(QT_TRANSLATE_NOOP("FormProfile", "端电压（新）")));
    m_new.internal->setName(Tr(QT_TRANSLATE_NOOP("FormProfile", "内部电压（新）")));
    m_new.current->setName(Tr(QT_TRANSLATE_NOOP("FormProfile", "电流（新）")));
    m_aged.terminal->setName(Tr(QT_TRANSLATE_NOOP("FormProfile", "端电压（寿命末期）")));
    m_aged.internal->setName(Tr(QT_TRANSLATE_NOOP("FormProfile", "内部电压（寿命末期）")));
    m_aged.current->setName(Tr(QT_TRANSLATE_NOOP("FormProfile", "电流（寿命末期）")));
    m_cutoff->setName(Tr(QT_TRANSLATE_NOOP("FormProfile", "截止电压")));
    m_failures->setName(Tr(QT_TRANSLATE_NOOP("FormProfile", "失效点")));
    // The names in another language take another width.
    KeepChartTextsWhole(*this, kLeastSize, kBesideLegendWidth);
}

// A long profile has more step ends than the plot has pixels: past kMostPoints, each of
// kMostPoints / 2 spans of time keeps its lowest and highest value, in their order, so that
// every pulse still reaches its depth on the screen.
void LoadProfileChart::replace(const BankSeries& series, const std::vector<ProfilePoint>& curve) {
    const double end = curve.empty() ? 0 : curve.back().time;
    const auto fill = [this, &curve, end](QLineSeries* line, auto value) {
        m_points.clear();
        if (curve.size() <= kMostPoints || !(end > 0)) {
            for (const ProfilePoint& p : curve) {
                m_points.append(QPointF(p.time, value(p)));
            }
            ReplaceIfChanged(line, m_points);
            return;
        }
        const double span = end / (kMostPoints / 2);
        std::size_t i = 0;
        while (i < curve.size()) {
            const double until = (std::floor(curve[i].time / span) + 1) * span;
            std::size_t low = i;
            std::size_t high = i;
            for (; i < curve.size() && curve[i].time < until; ++i) {
                low = value(curve[i]) < value(curve[low]) ? i : low;
                high = value(curve[i]) > value(curve[high]) ? i : high;
            }
            if (i == low) { // a point at the very end, alone in its span
                ++i;
            }
            for (const std::size_t at : {std::min(low, high), std::max(low, high)}) {
                m_points.append(QPointF(curve[at].time, value(curve[at])));
            }
        }
        ReplaceIfChanged(line, m_points);
    };
    fill(series.terminal, [](const ProfilePoint& p) { return p.terminal; });
    fill(series.internal, [](const ProfilePoint& p) { return p.internal; });
    fill(series.current, [](const ProfilePoint& p) { return p.current; });
}

void LoadProfileChart::plot(const ProfileCurves& curves, const ProfileResult& result,
                            double cutoff) {
    replace(m_new, curves.beginOfLife);
    replace(m_aged, curves.endOfLife);
    Extent extent;
    Widen(extent, curves.beginOfLife);
    Widen(extent, curves.endOfLife);
    const bool shown = result.problem == LoadProfileProblem::None && extent.time > 0;
    SetAxisScale(m_time, NiceScale(extent.time));
    SetAxisScale(m_voltage, NiceScale(std::max(extent.voltage, cutoff) * kHeadroom));
    const AxisScale current = NiceScale(extent.current * kHeadroom);
    if (extent.charging) {
        // A charger's current is drawn below zero, as far down as the highest is up.
        if (m_current->min() != -current.top || m_current->max() != current.top) {
            m_current->setRange(-current.top, current.top);
        }
        m_current->setTickCount(2 * current.ticks - 1);
    } else {
        SetAxisScale(m_current, current);
    }
    m_points.clear();
    if (shown) {
        m_points = {{0, cutoff}, {m_time->max(), cutoff}};
    }
    ReplaceIfChanged(m_cutoff, m_points);
    m_points.clear();
    if (shown) {
        AddFailure(m_points, result.beginOfLife, curves.beginOfLife);
        AddFailure(m_points, result.endOfLife, curves.endOfLife);
    }
    ReplaceIfChanged(m_failures, m_points);
}

} // namespace cap
