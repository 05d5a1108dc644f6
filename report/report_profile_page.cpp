/*
 * Turns a load profile analysis into its report sections and a chart of voltage and current
 * against time. ProfileSections writes the steps, the results of the new and the end-of-life bank
 * side by side, and the verdict. PaintProfileChart first finds the extremes of both banks' curves,
 * fixes the scales in a Plot, and then draws the axes and the curves, which Plot::at places in the
 * frame. The data comes from the ReportProfile passed in, and nothing is kept between calls.
 */
#include "report/report_profile_page.h"

#include "presentation/holdup_chart_style.h"
#include "presentation/number_string.h"
#include "presentation/profile_words.h"
#include "report/report_faces.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace cap {
namespace {

// A long profile's first steps, then a line that counts the rest.
constexpr std::size_t kStepsListed = 40;

QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

QString Input(double value) {
    return NumberString(value, kFieldFormat);
}

// Joins the parts that apply: a step of 2 s with values 5 and 3 reads "2 s，", the words for its
// kind, then "5 / 3". For a rest the first value is left out.
QString StepText(const ProfileStep& step) {
    QString text = Input(step.duration) + QStringLiteral(" s，") + StepKindWords(step.kind);
    if (step.kind != StepKind::Rest) {
        text += QLatin1Char(' ') + Input(step.value);
    }
    if (step.value2) {
        text += QStringLiteral(" / ") + Input(*step.value2);
    }
    return text;
}

// Running until failure takes precedence over a count given as well; with neither, the profile
// runs once.
QString RepeatText(const LoadProfile& profile) {
    if (profile.repeatUntilFailure) {
        return Tr(QT_TRANSLATE_NOOP("Report", "直到截止"));
    }
    if (profile.repeat) {
        return Tr(QT_TRANSLATE_NOOP("Report", "%1 次")).arg(*profile.repeat);
    }
    return Tr(QT_TRANSLATE_NOOP("Report", "一次"));
}

ReportSection StepSection(const ReportProfile& p) {
    ReportSection section{Tr(QT_TRANSLATE_NOOP("Report", "负载曲线")),
                          Tr(QT_TRANSLATE_NOOP("Report", "负载步骤")),
                          {}};
    const std::vector<ProfileStep>& steps = p.profile.steps;
    for (std::size_t i = 0; i < std::min(steps.size(), kStepsListed); ++i) {
        section.rows.push_back(
            {Tr(QT_TRANSLATE_NOOP("Report", "步")) + QLatin1Char(' ') + QString::number(i + 1),
             StepText(steps[i]),
             {},
             {}});
    }
    // The number is that of the whole profile: with 45 steps, 1 to 40 are listed and this row says
    // 45.
    if (steps.size() > kStepsListed) {
        section.rows.push_back({QStringLiteral("…"),
                                Tr(QT_TRANSLATE_NOOP("Report", "共 %1 步")).arg(steps.size()),
                                {},
                                {}});
    }
    section.rows.push_back(
        {Tr(QT_TRANSLATE_NOOP("Report", "重复")), RepeatText(p.profile), {}, {}});
    section.rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "充电器效率")),
                            Input(p.profile.chargeEfficiencyPercent),
                            QStringLiteral("%"),
                            {}});
    return section;
}

// A row a result: the new bank's value, the end-of-life bank's beside it.
ReportSection ResultSection(const ReportProfile& p) {
    ReportSection section{{}, Tr(QT_TRANSLATE_NOOP("Report", "结果（新电容组 / 寿命末期）")), {}};
    // A profile with a problem leaves the heading without rows.
    if (p.result.problem != LoadProfileProblem::None) {
        return section;
    }
    for (const ProfileResultRow& row : ProfileResultRows()) {
        const ProfileValue fresh = row.read(p.result.beginOfLife, p.profile);
        // The new bank's value alone decides whether the row appears. The end-of-life value is
        // then written beside it without a test of its own.
        if (!fresh.asked) {
            continue;
        }
        const ProfileValue aged = row.read(p.result.endOfLife, p.profile);
        section.rows.push_back(
            {QCoreApplication::translate(kProfileContext, row.caption),
             ProfileValueText(row, fresh) + QStringLiteral(" / ") + ProfileValueText(row, aged),
             {},
             {}});
    }
    return section;
}

ReportSection VerdictSection(const ReportProfile& p) {
    return {{}, {}, {{Tr(QT_TRANSLATE_NOOP("Report", "结论")), p.verdict, {}, {}}}, true};
}

// One frame with two value scales, volts on the left and amperes on the right, over a shared time
// axis. timeTop and voltTop must not be zero, nor ampTop equal to ampBottom, as at() divides by
// them.
struct Plot {
    QRect frame;
    double timeTop;
    double voltTop;
    double ampTop;
    double ampBottom;

    // Voltages start from zero at the bottom edge, currents from ampBottom: on a scale of -10 to
    // 10 A, 0 A gives a share of 0.5, halfway up the frame.
    QPointF at(double time, double value, bool current) const {
        const double share = current ? (value - ampBottom) / (ampTop - ampBottom) : value / voltTop;
        return {frame.left() + time / timeTop * frame.width(),
                frame.bottom() - share * frame.height()};
    }
};

// The value function picks the quantity and the current flag the scale, so the two must agree: a
// function that reads amperes needs the flag set.
void DrawCurve(QPainter& painter, const Plot& plot, const std::vector<ProfilePoint>& curve,
               const std::function<double(const ProfilePoint&)>& value, bool current,
               const QPen& pen) {
    // PaintChart checks the new bank's curve alone, so the end-of-life one can arrive here empty,
    // and front() needs a point.
    if (curve.empty()) {
        return;
    }
    QPainterPath path(plot.at(curve.front().time, value(curve.front()), current));
    for (const ProfilePoint& point : curve) {
        path.lineTo(plot.at(point.time, value(point), current));
    }
    painter.setPen(pen);
    painter.drawPath(path);
}

// Labels the ends of the scales. The texts lie outside the frame at multiples of the line height,
// in the margins PaintChart leaves: four lines at the left and right, two above, three below. The
// two must be changed together.
void DrawAxes(QPainter& painter, const Plot& plot, const QFontMetrics& metrics, int pen) {
    painter.setPen(QPen(Qt::black, pen));
    painter.drawRect(plot.frame);
    const QRect& f = plot.frame;
    const int h = metrics.height();
    painter.drawText(QRect(f.left() - h * 3, f.bottom() + pen * 2, h * 3, h), Qt::AlignRight,
                     QStringLiteral("0"));
    painter.drawText(QRect(f.right() - h * 3, f.bottom() + pen * 2, h * 3, h), Qt::AlignRight,
                     NumberString(plot.timeTop, kTickFormat));
    painter.drawText(QRect(f.left() - h * 4, f.top(), h * 4 - pen * 4, h), Qt::AlignRight,
                     NumberString(plot.voltTop, kTickFormat));
    painter.drawText(QRect(f.right() + pen * 4, f.top(), h * 4, h), Qt::AlignLeft,
                     NumberString(plot.ampTop, kTickFormat));
    painter.drawText(QRect(f.right() + pen * 4, f.bottom() - h, h * 4, h), Qt::AlignLeft,
                     NumberString(plot.ampBottom, kTickFormat));
    painter.drawText(QRect(f.left(), f.bottom() + h, f.width(), h), Qt::AlignHCenter,
                     Tr(QT_TRANSLATE_NOOP("Report", "时间 / s")));
    painter.drawText(QRect(f.left(), f.top() - h * 3 / 2, f.width(), h), Qt::AlignLeft,
                     Tr(QT_TRANSLATE_NOOP("Report", "电压 / V")));
    painter.drawText(QRect(f.left(), f.top() - h * 3 / 2, f.width(), h), Qt::AlignRight,
                     Tr(QT_TRANSLATE_NOOP("Report", "电流 / A")));
}

void PaintChart(QPainter& painter, QRectF area, const ReportProfile& p) {
    const ProfileCurves& c = p.curves;
    if (c.beginOfLife.size() < 2) {
        painter.drawText(area, Qt::AlignCenter,
                         Tr(QT_TRANSLATE_NOOP("Report", "没有可画的负载曲线")));
        return;
    }
    // The analysis's own cut-off voltage comes before the window's, which serves when none is
    // given.
    const double cutoff = p.inputs.options.cutoffVoltage.value_or(p.inputs.window.cutoffVoltage);
    double time = 0;
    // Starts from the cut-off so that its line counts in the voltage scale. The currents start
    // from 0, which keeps zero within their range.
    double volts = cutoff;
    double amps = 0;
    double lowest = 0;
    for (const auto* curve : {&c.beginOfLife, &c.endOfLife}) {
        for (const ProfilePoint& point : *curve) {
            time = std::max(time, point.time);
            volts = std::max({volts, point.terminal, point.internal});
            amps = std::max(amps, point.current);
            lowest = std::min(lowest, point.current);
        }
    }
    // One top serves both directions: currents from -12 to 8 A give NiceScale 12. With a negative
    // current the scale runs from -ampTop to ampTop, which puts 0 A at mid-height; otherwise it
    // starts at 0.
    const double ampTop = NiceScale(std::max(amps, -lowest)).top;
    painter.setFont(ReportFont(8));
    const QFontMetrics metrics(painter.font(), painter.device());
    const int h = metrics.height();
    const Plot plot{area.toRect().adjusted(h * 4, h * 2, -h * 4, -3 * h), NiceScale(time).top,
                    NiceScale(volts * 1.05).top, ampTop, lowest < 0 ? -ampTop : 0};
    const int pen = std::max(1, plot.frame.width() / 600);
    DrawAxes(painter, plot, metrics, pen);
    const QColor fresh(0x1f, 0x77, 0xb4);
    const QColor aged(0xd6, 0x27, 0x28);
    const auto terminal = [](const ProfilePoint& q) { return q.terminal; };
    const auto internal = [](const ProfilePoint& q) { return q.internal; };
    const auto current = [](const ProfilePoint& q) { return q.current; };
    // Later curves cover earlier ones, so the thin current and internal voltage lines come first
    // and the thick terminal voltage lines go over them.
    DrawCurve(painter, plot, c.beginOfLife, current, true,
              QPen(fresh.darker(130), pen, Qt::DashDotLine));
    DrawCurve(painter, plot, c.endOfLife, current, true,
              QPen(aged.darker(130), pen, Qt::DashDotLine));
    DrawCurve(painter, plot, c.beginOfLife, internal, false,
              QPen(fresh.lighter(140), pen, Qt::DotLine));
    DrawCurve(painter, plot, c.endOfLife, internal, false,
              QPen(aged.lighter(140), pen, Qt::DotLine));
    DrawCurve(painter, plot, c.beginOfLife, terminal, false, QPen(fresh, pen * 2));
    DrawCurve(painter, plot, c.endOfLife, terminal, false, QPen(aged, pen * 2));
    painter.setPen(QPen(QColor(0x7f, 0x7f, 0x7f), pen * 2, Qt::DashLine));
    painter.drawLine(plot.at(0, cutoff, false), plot.at(plot.timeTop, cutoff, false));
    painter.setPen(QPen(Qt::black, pen));
    painter.setBrush(Qt::black);
    const double radius = h / 4.0;
    // A run that does not ride through gets a dot at its curve's last point, on the terminal
    // voltage. An empty curve has no last point to read.
    for (const auto& [run, curve] : {std::pair{&p.result.beginOfLife, &c.beginOfLife},
                                     std::pair{&p.result.endOfLife, &c.endOfLife}}) {
        if (!run->ridesThrough && !curve->empty()) {
            painter.drawEllipse(plot.at(curve->back().time, curve->back().terminal, false), radius,
                                radius);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

} // namespace

std::vector<ReportSection> ProfileSections(const ReportProfile& profile) {
    return {StepSection(profile), ResultSection(profile), VerdictSection(profile)};
}

// PaintChart changes the font, pen and brush of the painter that the report's pages share, so they
// are restored afterwards.
void PaintProfileChart(QPainter& painter, QRectF area, const ReportProfile& profile) {
    painter.save();
    painter.setPen(Qt::black);
    PaintChart(painter, area, profile);
    painter.restore();
}

} // namespace cap
