#include "report/report_holdup_page.h"

#include "report/report_layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace cap {

namespace {

// Every Chinese text comes here marked with QT_TRANSLATE_NOOP("Report", …), which is what
// lupdate sees; units and "ESR" come unmarked and stay as they are.
QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

QString Number(double value) {
    return QString::number(value, 'g', 6);
}

struct Line {
    QString caption;
    QString value;
};

std::vector<Line> InputLines(const ReportHoldup& h) {
    const HoldupOptions& o = h.inputs.options;
    std::vector<Line> lines = {
        {Tr(QT_TRANSLATE_NOOP("Report", "负载功率")), Number(o.loadPower) + QStringLiteral(" W")},
        {Tr(QT_TRANSLATE_NOOP("Report", "变换器效率")),
         Number(o.efficiencyPercent) + QStringLiteral(" %")},
        {Tr(QT_TRANSLATE_NOOP("Report", "起始电压")),
         Number(h.result.startVoltage) + QStringLiteral(" V")},
        {Tr(QT_TRANSLATE_NOOP("Report", "截止电压")),
         Number(h.result.cutoffVoltage) + QStringLiteral(" V")},
        {Tr(QT_TRANSLATE_NOOP("Report", "寿命末期容量损失")),
         Number(o.capacitanceLossPercent) + QStringLiteral(" %")},
        {Tr(QT_TRANSLATE_NOOP("Report", "寿命末期ESR倍数")), Number(o.esrFactor)},
    };
    if (o.currentLimit) {
        lines.push_back({Tr(QT_TRANSLATE_NOOP("Report", "变换器输入限流")),
                         Number(*o.currentLimit) + QStringLiteral(" A")});
    }
    if (o.requiredTime) {
        lines.push_back({Tr(QT_TRANSLATE_NOOP("Report", "要求保持时间")),
                         Number(*o.requiredTime) + QStringLiteral(" s")});
    }
    if (o.thermalResistance) {
        lines.push_back({Tr(QT_TRANSLATE_NOOP("Report", "单体热阻")),
                         Number(*o.thermalResistance) + QStringLiteral(" ℃/W")});
    }
    return lines;
}

std::vector<Line> ResultLines(const HoldupResult& r) {
    std::vector<Line> lines = {
        {Tr(QT_TRANSLATE_NOOP("Report", "串联×并联")),
         Number(r.bank.series) + QStringLiteral(" × ") + Number(r.bank.parallel)},
        {Tr(QT_TRANSLATE_NOOP("Report", "电容组电容量")),
         Number(r.bank.capacitance) + QStringLiteral(" F")},
        {Tr(QT_TRANSLATE_NOOP("Report", "电容组ESR")), Number(r.bank.esr) + QStringLiteral(" Ω")},
        {Tr(QT_TRANSLATE_NOOP("Report", "储存能量")),
         Number(r.storedEnergy) + QStringLiteral(" J")},
        {Tr(QT_TRANSLATE_NOOP("Report", "可用能量")),
         Number(r.usableEnergy) + QStringLiteral(" J")},
        {Tr(QT_TRANSLATE_NOOP("Report", "最大功率")), Number(r.maxPower) + QStringLiteral(" W")},
        {Tr(QT_TRANSLATE_NOOP("Report", "保持时间（寿命初期）")),
         Number(r.beginOfLife.time) + QStringLiteral(" s")},
        {Tr(QT_TRANSLATE_NOOP("Report", "保持时间（寿命末期）")),
         Number(r.endOfLife.time) + QStringLiteral(" s")},
        {Tr(QT_TRANSLATE_NOOP("Report", "理想保持时间（仅能量）")),
         Number(r.idealTime) + QStringLiteral(" s")},
    };
    if (r.capacitanceNeeded && r.stringsNeeded) {
        lines.push_back({Tr(QT_TRANSLATE_NOOP("Report", "所需电容量")),
                         Number(*r.capacitanceNeeded) + QStringLiteral(" F")});
        lines.push_back(
            {Tr(QT_TRANSLATE_NOOP("Report", "所需并联串数")), QString::number(*r.stringsNeeded)});
    }
    if (r.selfHeating) {
        lines.push_back({Tr(QT_TRANSLATE_NOOP("Report", "温升")),
                         Number(r.selfHeating->temperatureRise) + QStringLiteral(" K")});
        lines.push_back({Tr(QT_TRANSLATE_NOOP("Report", "温升后寿命")),
                         Number(r.selfHeating->life) + QStringLiteral(" h")});
    }
    return lines;
}

// Returns the height used.
int PaintLines(QPainter& painter, QPoint at, int width, const QString& heading,
               const std::vector<Line>& lines) {
    painter.setFont(ReportFont(12));
    const int headingHeight = QFontMetrics(painter.font(), painter.device()).height();
    painter.drawText(QRect(at, QSize(width, headingHeight)), heading);
    painter.setFont(ReportFont(10));
    const int lineHeight = QFontMetrics(painter.font(), painter.device()).height() * 5 / 4;
    int y = at.y() + headingHeight * 3 / 2;
    for (const Line& line : lines) {
        painter.drawText(QRect(at.x(), y, width / 2, lineHeight), line.caption);
        painter.drawText(QRect(at.x() + width / 2, y, width / 2, lineHeight), line.value);
        y += lineHeight;
    }
    return y - at.y();
}

// A round step for about five ticks over the span.
double TickStep(double span) {
    const double raw = span / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * magnitude >= raw) {
            return m * magnitude;
        }
    }
    return 10 * magnitude;
}

struct Curve {
    const std::vector<CurvePoint>* points;
    QColor colour;
    const char* name;
};

void PaintChart(QPainter& painter, QRect area, const ReportHoldup& h) {
    const std::array<Curve, 3> curves = {{
        {&h.curves.beginOfLife, QColor(0, 90, 200),
         QT_TRANSLATE_NOOP("Report", "恒功率，寿命初期")},
        {&h.curves.endOfLife, QColor(200, 40, 40), QT_TRANSLATE_NOOP("Report", "恒功率，寿命末期")},
        {&h.curves.constantCurrent, QColor(30, 140, 60),
         QT_TRANSLATE_NOOP("Report", "恒电流（持续放电电流）")},
    }};
    double maxTime = 0;
    double maxVoltage = 0;
    for (const Curve& c : curves) {
        for (const CurvePoint& p : *c.points) {
            maxTime = std::max(maxTime, p.time);
            maxVoltage = std::max(maxVoltage, p.voltage);
        }
    }
    if (!(maxTime > 0) || !(maxVoltage > 0) || !std::isfinite(maxTime)) {
        painter.drawText(area, Qt::AlignCenter,
                         Tr(QT_TRANSLATE_NOOP("Report", "没有可画的放电曲线")));
        return;
    }
    const double timeStep = TickStep(maxTime);
    const double voltageStep = TickStep(maxVoltage);
    const double timeEnd = std::ceil(maxTime / timeStep) * timeStep;
    const double voltageEnd = std::ceil(maxVoltage / voltageStep) * voltageStep;

    painter.setFont(ReportFont(8));
    const QFontMetrics metrics(painter.font(), painter.device());
    const QRect plot =
        area.adjusted(metrics.horizontalAdvance(QStringLiteral("0000.00")), 2 * metrics.height(),
                      -metrics.height(), -3 * metrics.height());
    const auto toPoint = [&](double t, double v) {
        return QPointF(plot.left() + t / timeEnd * plot.width(),
                       plot.bottom() - v / voltageEnd * plot.height());
    };
    const int pen = std::max(1, plot.width() / 600);
    painter.setPen(QPen(Qt::black, pen));
    painter.drawRect(plot);
    for (double t = 0; t <= timeEnd * (1 + 1e-9); t += timeStep) {
        const QPointF p = toPoint(t, 0);
        painter.drawText(QRectF(p.x() - plot.width() / 10.0, p.y() + pen * 2, plot.width() / 5.0,
                                metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, Number(t));
    }
    for (double v = 0; v <= voltageEnd * (1 + 1e-9); v += voltageStep) {
        const QPointF p = toPoint(0, v);
        painter.drawText(QRectF(area.left(), p.y() - metrics.height() / 2.0,
                                plot.left() - area.left() - pen * 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, Number(v));
    }
    painter.drawText(
        QRect(plot.left(), plot.bottom() + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignHCenter, Tr(QT_TRANSLATE_NOOP("Report", "时间 t / s")));
    painter.drawText(QRect(plot.left(), area.top(), plot.width(), metrics.height()), Qt::AlignLeft,
                     Tr(QT_TRANSLATE_NOOP("Report", "端电压 U / V")));

    int legendY = plot.bottom() + 2 * metrics.height();
    int legendX = plot.left();
    for (const Curve& c : curves) {
        if (c.points->empty()) {
            continue;
        }
        QPainterPath path(toPoint(c.points->front().time, c.points->front().voltage));
        for (const CurvePoint& p : *c.points) {
            path.lineTo(toPoint(p.time, p.voltage));
        }
        painter.setPen(QPen(c.colour, pen * 2));
        painter.drawPath(path);
        painter.drawLine(legendX, legendY + metrics.height() / 2, legendX + metrics.height() * 2,
                         legendY + metrics.height() / 2);
        painter.setPen(QPen(Qt::black, pen));
        const QString name = Tr(c.name);
        painter.drawText(legendX + metrics.height() * 5 / 2, legendY + metrics.ascent(), name);
        legendX += metrics.height() * 4 + metrics.horizontalAdvance(name);
    }
}

} // namespace

void PaintHoldupPage(QPainter& painter, QSize page, const ReportHoldup& holdup) {
    painter.setPen(Qt::black);
    painter.setFont(ReportFont(16));
    const int titleHeight = QFontMetrics(painter.font(), painter.device()).height();
    painter.drawText(QRect(0, 0, page.width(), titleHeight),
                     Tr(QT_TRANSLATE_NOOP("Report", "保持时间分析")));
    const int top = titleHeight * 2;
    const int column = page.width() / 2;
    const int inputs = PaintLines(painter, QPoint(0, top), column - column / 10,
                                  Tr(QT_TRANSLATE_NOOP("Report", "输入")), InputLines(holdup));
    const int results =
        PaintLines(painter, QPoint(column, top), column, Tr(QT_TRANSLATE_NOOP("Report", "结果")),
                   ResultLines(holdup.result));
    const int chartTop = top + std::max(inputs, results) + titleHeight;
    PaintChart(
        painter,
        QRect(0, chartTop, page.width(), std::min(page.height() - chartTop, page.width() * 3 / 4)),
        holdup);
}

} // namespace cap
