/*
 * Draws a bank design as two tabs, the charge from zero and the self-discharge in standby. Axes
 * and series are made once in the constructor, and each plot refills them and rescales the axes.
 * Both curves are sampled into the one buffer m_curve, so the charge samples must be used up
 * before the standby sampling.
 */
#include "window/bank/bank_chart.h"

#include "presentation/number_string.h"
#include "window/shared/chart_scale.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace cap {
namespace {

// Room above the highest voltage before the scale is rounded: a peak of 20 V asks for an axis up
// to 21 V.
constexpr double kHeadroom = 1.05;
constexpr double kSecondsPerHour = 3600;

// The context here must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and returns the source text.
QString Tr(const char* source) {
    return QCoreApplication::translate("FormBank", source);
}

// The view has no parent until it is added as a tab. The chart takes ownership of both axes as
// they are added.
QChartView* MakeView(const char* name, QValueAxis* x, QValueAxis* y) {
    auto* view = new QChartView;
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(420, 280);
    QChart* chart = view->chart();
    chart->setDropShadowEnabled(false);
    chart->legend()->setAlignment(Qt::AlignBottom);
    x->setLabelFormat(QString::fromLatin1(kTickPrintfFormat));
    y->setLabelFormat(QString::fromLatin1(kTickPrintfFormat));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    return view;
}

// The series joins the chart before its axes are attached, because Qt attaches an axis only to a
// series already in the same chart. The chart owns the series from then on.
void AddSeries(QChartView* view, QAbstractSeries* series, const char* name, QValueAxis* x,
               QValueAxis* y) {
    series->setObjectName(QLatin1String(name));
    view->chart()->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

} // namespace

BankChart::BankChart(QWidget* parent)
    : QTabWidget(parent), m_chargeTime(new QValueAxis), m_chargeVolts(new QValueAxis),
      m_standbyHours(new QValueAxis), m_standbyVolts(new QValueAxis), m_internal(new QLineSeries),
      m_terminal(new QLineSeries), m_ready(new QScatterSeries), m_standby(new QLineSeries) {
    setObjectName(QStringLiteral("bankChart"));
    m_chargeView = MakeView("chargeChart", m_chargeTime, m_chargeVolts);
    m_standbyView = MakeView("standbyChart", m_standbyHours, m_standbyVolts);
    AddSeries(m_chargeView, m_internal, "internal", m_chargeTime, m_chargeVolts);
    AddSeries(m_chargeView, m_terminal, "terminal", m_chargeTime, m_chargeVolts);
    AddSeries(m_chargeView, m_ready, "ready", m_chargeTime, m_chargeVolts);
    AddSeries(m_standbyView, m_standby, "standby", m_standbyHours, m_standbyVolts);
    m_ready->setMarkerSize(10);
    m_ready->setColor(QColor(0xd6, 0x27, 0x28));
    addTab(m_chargeView, QString());
    addTab(m_standbyView, QString());
    // Runs last, since it sets the texts of tabs that must already exist.
    retranslate();
}

// Tab indices 0 and 1 rely on the order in which the constructor adds the tabs.
void BankChart::retranslate() {
    setTabText(0, Tr(QT_TRANSLATE_NOOP("FormBank", "充电")));
    setTabText(1, Tr(QT_TRANSLATE_NOOP("FormBank", "待机")));
    m_chargeView->chart()->setTitle(Tr(QT_TRANSLATE_NOOP("FormBank", "从零充电")));
    m_standbyView->chart()->setTitle(Tr(QT_TRANSLATE_NOOP("FormBank", "待机自放电")));
    m_chargeTime->setTitleText(Tr(QT_TRANSLATE_NOOP("FormBank", "时间 (s)")));
    m_standbyHours->setTitleText(Tr(QT_TRANSLATE_NOOP("FormBank", "时间 (h)")));
    for (QValueAxis* volts : {m_chargeVolts, m_standbyVolts}) {
        volts->setTitleText(Tr(QT_TRANSLATE_NOOP("FormBank", "电压 (V)")));
    }
    m_internal->setName(Tr(QT_TRANSLATE_NOOP("FormBank", "内部电压")));
    m_terminal->setName(Tr(QT_TRANSLATE_NOOP("FormBank", "端电压")));
    m_ready->setName(Tr(QT_TRANSLATE_NOOP("FormBank", "就绪")));
    m_standby->setName(Tr(QT_TRANSLATE_NOOP("FormBank", "组件电压")));
}

void BankChart::plot(const BankDesign& design, const BankOptions& options) {
    QList<QPointF> internal;
    QList<QPointF> terminal;
    SampleCharge(design, options, kDefaultBankCurvePoints, m_curve);
    // The terminal voltage alone sets the height of the charge axis.
    double highest = 0;
    for (const BankCurvePoint& point : m_curve) {
        internal.append(QPointF(point.time, point.internal));
        terminal.append(QPointF(point.time, point.terminal));
        highest = std::max(highest, point.terminal);
    }
    ReplaceIfChanged(m_internal, internal);
    ReplaceIfChanged(m_terminal, terminal);
    QList<QPointF> ready;
    // The marker needs a curve and both of its values. Otherwise the list stays empty, and passing
    // it on removes the marker of an earlier design.
    if (!m_curve.empty() && design.readyTime && design.readyVoltage) {
        ready.append(QPointF(*design.readyTime, *design.readyVoltage));
    }
    ReplaceIfChanged(m_ready, ready);
    // The last sample's time ends the axis. An empty curve has no last sample to read, so it gives
    // 0.
    SetAxisScale(m_chargeTime, NiceScale(m_curve.empty() ? 0 : m_curve.back().time));
    SetAxisScale(m_chargeVolts, NiceScale(highest * kHeadroom));

    QList<QPointF> standby;
    SampleStandby(design, options, kDefaultBankCurvePoints, m_curve);
    // Starts again from zero, or the charge's peak would stretch the standby axis.
    highest = 0;
    for (const BankCurvePoint& point : m_curve) {
        // Samples are in seconds and this axis is in hours, so 7200 s is drawn at 2; the axis end
        // below is converted the same way.
        standby.append(QPointF(point.time / kSecondsPerHour, point.internal));
        highest = std::max(highest, point.internal);
    }
    ReplaceIfChanged(m_standby, standby);
    SetAxisScale(m_standbyHours,
                 NiceScale(m_curve.empty() ? 0 : m_curve.back().time / kSecondsPerHour));
    SetAxisScale(m_standbyVolts, NiceScale(highest * kHeadroom));
}

} // namespace cap
