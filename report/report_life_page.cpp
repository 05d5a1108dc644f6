#include "report/report_life_page.h"

#include "report/report_layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace cap {
namespace {

// The Chinese texts come marked with QT_TRANSLATE_NOOP("Report", …); units stay as they are.
QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

QString Number(double value) {
    return QString::number(value, 'g', 6);
}

// Painted top down; each part moves the pen below itself.
class Page {
public:
    Page(QPainter& painter, QSize size) : m_painter(painter), m_size(size) {}

    void heading(const QString& text, int pointSize) {
        m_painter.setFont(ReportFont(pointSize));
        const int height = lineHeight();
        m_painter.drawText(QRect(0, m_y, m_size.width(), height), text);
        m_y += height * 3 / 2;
    }

    // One line of cells, each in its share of the width.
    void row(const QStringList& cells) {
        m_painter.setFont(ReportFont(9));
        const int height = lineHeight() * 5 / 4;
        const int width = m_size.width() / static_cast<int>(std::max<qsizetype>(1, cells.size()));
        for (qsizetype i = 0; i < cells.size(); ++i) {
            m_painter.drawText(QRect(static_cast<int>(i) * width, m_y, width, height), cells[i]);
        }
        m_y += height;
    }

    void gap() { m_y += lineHeight(); }
    QRect rest() const { return {0, m_y, m_size.width(), m_size.height() - m_y}; }

private:
    int lineHeight() const { return QFontMetrics(m_painter.font(), m_painter.device()).height(); }

    QPainter& m_painter;
    QSize m_size;
    int m_y = 0;
};

void PaintProfile(Page& page, const ReportLife& life) {
    page.heading(Tr(QT_TRANSLATE_NOOP("Report", "任务剖面")), 12);
    page.row({Tr(QT_TRANSLATE_NOOP("Report", "行")), Tr(QT_TRANSLATE_NOOP("Report", "占比 %")),
              Tr(QT_TRANSLATE_NOOP("Report", "环境温度 °C")),
              Tr(QT_TRANSLATE_NOOP("Report", "单体电压 V")),
              Tr(QT_TRANSLATE_NOOP("Report", "电流有效值 A")),
              Tr(QT_TRANSLATE_NOOP("Report", "单体温度 °C")),
              Tr(QT_TRANSLATE_NOOP("Report", "寿命 h"))});
    const LifeResult& r = life.result;
    for (std::size_t i = 0; i < r.profile.size(); ++i) {
        const ProfileRow& row = r.profile[i];
        QStringList cells{QString::number(i + 1), Number(row.sharePercent),
                          Number(row.ambientTemperature), Number(row.cellVoltage),
                          Number(row.rmsCurrent)};
        if (i < r.rows.size()) {
            cells << Number(r.rows[i].cellTemperature)
                  << Number(r.rows[i].life) +
                         (r.rows[i].overRatedVoltage ? QStringLiteral(" *") : QString());
        }
        page.row(cells);
    }
    if (r.overRatedVoltage()) {
        page.row({Tr(QT_TRANSLATE_NOOP("Report", "* 高于额定电压，未计电压系数"))});
    }
}

void PaintResults(Page& page, const ReportLife& life) {
    const LifeResult& r = life.result;
    const HoldupOptions& o = life.inputs.options;
    page.heading(Tr(QT_TRANSLATE_NOOP("Report", "结果")), 12);
    page.row({Tr(QT_TRANSLATE_NOOP("Report", "单体热阻")),
              o.thermalResistance ? Number(*o.thermalResistance) + QStringLiteral(" ℃/W")
                                  : Tr(QT_TRANSLATE_NOOP("Report", "不计自发热")),
              Tr(QT_TRANSLATE_NOOP("Report", "降压寿命系数")), Number(o.voltageLifeFactor)});
    page.row({Tr(QT_TRANSLATE_NOOP("Report", "寿命末期容量损失")),
              Number(o.capacitanceLossPercent) + QStringLiteral(" %"),
              Tr(QT_TRANSLATE_NOOP("Report", "寿命末期ESR倍数")), Number(o.esrFactor)});
    if (!r.ok()) {
        page.row({life.verdict});
        return;
    }
    page.row({Tr(QT_TRANSLATE_NOOP("Report", "综合寿命")), Number(r.life) + QStringLiteral(" h"),
              Number(r.years()) + Tr(QT_TRANSLATE_NOOP("Report", " 年")),
              Tr(QT_TRANSLATE_NOOP("Report", "每年消耗 ")) + Number(r.usedPerYear * 100) +
                  QStringLiteral(" %")});
    if (r.holdup) {
        page.row({Tr(QT_TRANSLATE_NOOP("Report", "新电容组备电时间")),
                  Number(r.holdup->beginOfLife.time) + QStringLiteral(" s"),
                  Tr(QT_TRANSLATE_NOOP("Report", "寿命末期备电时间")),
                  Number(r.holdup->endOfLife.time) + QStringLiteral(" s")});
    }
    if (o.requiredTime && r.holdup) {
        page.row({Tr(QT_TRANSLATE_NOOP("Report", "要求保持时间")),
                  Number(*o.requiredTime) + QStringLiteral(" s")});
    }
    page.gap();
    page.heading(life.verdict, 11);
}

// From 0 to a round value at or above the largest, in about five steps.
double RoundTop(double largest) {
    if (!(largest > 0) || !std::isfinite(largest)) {
        return 1;
    }
    const double raw = largest / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * magnitude >= raw) {
            return std::ceil(largest / (m * magnitude)) * m * magnitude;
        }
    }
    return largest;
}

void PaintChart(QPainter& painter, QRect area, const ReportLife& life) {
    const std::vector<LifePoint>& curve = life.curve;
    if (curve.size() < 2) {
        painter.drawText(area, Qt::AlignCenter,
                         Tr(QT_TRANSLATE_NOOP("Report", "没有可画的备电时间曲线")));
        return;
    }
    const bool withRequirement = life.result.requirement && life.inputs.options.requiredTime;
    const double required = withRequirement ? *life.inputs.options.requiredTime : 0;
    double highest = required;
    for (const LifePoint& p : curve) {
        highest = std::max(highest, p.holdup);
    }
    const double yearsTop = RoundTop(curve.back().years);
    const double secondsTop = RoundTop(highest);
    painter.setFont(ReportFont(8));
    const QFontMetrics metrics(painter.font(), painter.device());
    const QRect plot = area.adjusted(metrics.horizontalAdvance(QStringLiteral("0000.00")),
                                     metrics.height(), -metrics.height(), -3 * metrics.height());
    const auto at = [&](double years, double seconds) {
        return QPointF(plot.left() + years / yearsTop * plot.width(),
                       plot.bottom() - seconds / secondsTop * plot.height());
    };
    const int pen = std::max(1, plot.width() / 600);
    painter.setPen(QPen(Qt::black, pen));
    painter.drawRect(plot);
    for (int i = 0; i <= 5; ++i) {
        const double years = yearsTop * i / 5;
        const double seconds = secondsTop * i / 5;
        const QPointF x = at(years, 0);
        painter.drawText(QRectF(x.x() - plot.width() / 10.0, x.y() + pen * 2, plot.width() / 5.0,
                                metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, Number(years));
        const QPointF y = at(0, seconds);
        painter.drawText(QRectF(area.left(), y.y() - metrics.height() / 2.0,
                                plot.left() - area.left() - pen * 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, Number(seconds));
    }
    painter.drawText(
        QRect(plot.left(), plot.bottom() + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignHCenter, Tr(QT_TRANSLATE_NOOP("Report", "使用年限 / 年")));
    painter.drawText(QRect(plot.left(), area.top(), plot.width(), metrics.height()), Qt::AlignLeft,
                     Tr(QT_TRANSLATE_NOOP("Report", "备电时间 / s")));
    QPainterPath path(at(curve.front().years, curve.front().holdup));
    for (const LifePoint& p : curve) {
        path.lineTo(at(p.years, p.holdup));
    }
    painter.setPen(QPen(QColor(0, 90, 200), pen * 2));
    painter.drawPath(path);
    if (!withRequirement) {
        return;
    }
    painter.setPen(QPen(QColor(120, 120, 120), pen * 2, Qt::DashLine));
    painter.drawLine(at(0, required), at(yearsTop, required));
    const LifeRequirement& met = *life.result.requirement;
    if (met.metAtStart && !met.metThroughLife) {
        painter.setPen(QPen(QColor(200, 40, 40), pen * 2));
        painter.setBrush(QColor(200, 40, 40));
        const double radius = metrics.height() / 4.0;
        painter.drawEllipse(at(met.metUntil / kHoursPerYear, required), radius, radius);
        painter.setBrush(Qt::NoBrush);
    }
}

} // namespace

void PaintLifePage(QPainter& painter, QSize size, const ReportLife& life) {
    painter.setPen(Qt::black);
    Page page(painter, size);
    page.heading(Tr(QT_TRANSLATE_NOOP("Report", "寿命分析")), 16);
    PaintProfile(page, life);
    page.gap();
    PaintResults(page, life);
    const QRect rest = page.rest();
    PaintChart(
        painter,
        QRect(rest.topLeft(), QSize(rest.width(), std::min(rest.height(), rest.width() * 3 / 4))),
        life);
}

} // namespace cap
