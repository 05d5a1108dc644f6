/*
 * Turns a life analysis into the text sections and the chart of its report page. LifeSections
 * builds the sections, taking captions and formatted values from the presentation helpers, and
 * PaintLifeChart draws hold-up time against years. Both read the same ReportLife and keep nothing
 * between calls, so neither depends on the other having run. The inputs are listed even when the
 * analysis gave no results.
 */
#include "report/report_life_page.h"

#include "engine/life_inputs.h"
#include "presentation/holdup_chart_style.h"
#include "presentation/holdup_words.h"
#include "presentation/life_result_words.h"
#include "presentation/number_string.h"
#include "report/report_faces.h"
#include "report/report_input_rows.h"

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

// An input as its field shows it: the text of the number the analysis read.
QString Input(double value) {
    return NumberString(value, kFieldFormat);
}

// Axis labels as the chart draws them.
QString Tick(double value) {
    return NumberString(value, kTickFormat);
}

QString Unit(const char* unit) {
    return QString::fromUtf8(unit);
}

// A profile row's results as the window's grid shows them, each with its caption.
QString RowResults(const ReportLife& life, std::size_t profileRow) {
    QStringList results;
    for (const LifeResultRow& row : LifeResultRows()) {
        if (row.shown && row.scope == LifeRowScope::EachProfileRow) {
            results.append(
                LifeText(row.caption) + QLatin1Char(' ') +
                LifeValueText(row, LifeRowValue(row, life.inputs, life.result, profileRow)));
        }
    }
    // The separator goes through translation too, so a language can join the results with its own
    // comma.
    return results.join(Tr(QT_TRANSLATE_NOOP("Report", "，")));
}

ReportSection ProfileSection(const ReportLife& life) {
    ReportSection section{Tr(QT_TRANSLATE_NOOP("Report", "寿命分析")),
                          Tr(QT_TRANSLATE_NOOP("Report", "任务剖面")),
                          {}};
    const LifeResult& r = life.result;
    // A profile with a problem gives no analysed rows: the rows are then those given.
    const std::vector<ProfileRow>& profile = r.profile.empty() ? life.inputs.profile : r.profile;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const ProfileRow& row = profile[i];
        QString value = Tr(QT_TRANSLATE_NOOP("Report", "占比 %1 %，环境 %2 °C，单体 %3 V，%4 A"))
                            .arg(Input(row.sharePercent), Input(row.ambientTemperature),
                                 Input(row.cellVoltage), Input(row.rmsCurrent));
        // The results run parallel to the profile by index. There can be fewer of them than rows,
        // and such a row then shows its inputs alone.
        if (i < r.rows.size()) {
            value += Tr(QT_TRANSLATE_NOOP("Report", "；")) + RowResults(life, i);
        }
        section.rows.push_back(
            {Tr(QT_TRANSLATE_NOOP("Report", "行")) + QLatin1Char(' ') + QString::number(i + 1),
             value,
             {},
             {}});
    }
    return section;
}

// Lists the inputs first and the results after them. The section's first text stays empty, because
// ProfileSection already carries the analysis's title.
ReportSection ResultSection(const ReportLife& life) {
    const LifeResult& r = life.result;
    const HoldupOptions& o = life.inputs.options;
    ReportSection section{{}, Tr(QT_TRANSLATE_NOOP("Report", "结果")), {}};
    auto& rows = section.rows;
    // The required service life shows in years, as the window takes it.
    for (const InputRecord<LifeInputs>& record : LifeInputRecords()) {
        if (record.key != "service-life") {
            rows.push_back(InputRow(record, record.get(life.inputs)));
        }
    }
    rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "容量衰减")),
                    o.fade == Fade::SquareRoot
                        ? Tr(QT_TRANSLATE_NOOP("Report", "与已用寿命的平方根成正比"))
                        : Tr(QT_TRANSLATE_NOOP("Report", "与已用寿命成正比")),
                    {},
                    {}});
    // Held in hours and divided here, so that 10 * kHoursPerYear shows as 10. Without a
    // requirement there is no row, whereas InputRow gives a missing value its hint.
    if (life.inputs.requiredServiceLife) {
        rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "所需使用寿命")),
                        Input(*life.inputs.requiredServiceLife / kHoursPerYear),
                        Tr(QT_TRANSLATE_NOOP("Report", "年")),
                        {}});
    }
    if (r.holdup && o.requiredTime) {
        rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "要求保持时间")),
                        Input(*o.requiredTime),
                        Unit("s"),
                        {}});
    }
    if (r.ok()) {
        for (const LifeResultRow& row : LifeResultRows()) {
            if (row.shown && row.scope == LifeRowScope::Combined) {
                const LifeShown shown = LifeShownValue(row, LifeRowValue(row, life.inputs, r));
                rows.push_back({LifeText(row.caption), shown.value, shown.unit, shown.note});
            }
        }
    }
    return section;
}

// The words above the window's chart, in a box as the hold-up analysis's verdict.
ReportSection VerdictSection(const ReportLife& life) {
    return {{}, {}, {{Tr(QT_TRANSLATE_NOOP("Report", "结论")), life.verdict, {}, {}}}, true};
}

void PaintChart(QPainter& painter, QRectF area, const ReportLife& life) {
    const std::vector<LifePoint>& curve = life.curve;
    // One point makes no line. Returning here also keeps curve.back() and curve.front() below from
    // reading an empty vector.
    if (curve.size() < 2) {
        painter.drawText(area, Qt::AlignCenter,
                         Tr(QT_TRANSLATE_NOOP("Report", "没有可画的备电时间曲线")));
        return;
    }
    // Both are needed: the time gives the line's height, and the result says how long it is met.
    // Reading *life.result.requirement further down relies on this test.
    const bool withRequirement = life.result.requirement && life.inputs.options.requiredTime;
    const double required = withRequirement ? *life.inputs.options.requiredTime : 0;
    // Starts from the required time so that its line counts in the scale too: with a curve peaking
    // at 8 s and 10 s required, NiceScale is given 10.
    double highest = required;
    for (const LifePoint& p : curve) {
        highest = std::max(highest, p.holdup);
    }
    // Takes the last point's age as the greatest, so the curve must be in order of years.
    const AxisScale yearsScale = NiceScale(curve.back().years);
    const AxisScale secondsScale = NiceScale(highest);
    const double yearsTop = yearsScale.top;
    const double secondsTop = secondsScale.top;
    painter.setFont(ReportFont(8));
    const QFontMetrics metrics(painter.font(), painter.device());
    // The seconds' title on a line of its own above the frame, half a line clear of it.
    const QRect plot =
        area.toRect().adjusted(metrics.horizontalAdvance(QStringLiteral("0000.00")),
                               metrics.height() * 3 / 2, -metrics.height(), -3 * metrics.height());
    // Maps data to the page. The painter's y grows downwards, so the height is taken off the
    // bottom edge: half of secondsTop lands halfway up the frame.
    const auto at = [&](double years, double seconds) {
        return QPointF(plot.left() + years / yearsTop * plot.width(),
                       plot.bottom() - seconds / secondsTop * plot.height());
    };
    // Line widths follow the plot's size: a width of 3000 gives 5. Below 600 the division gives 0,
    // which is raised to 1.
    const int pen = std::max(1, plot.width() / 600);
    painter.setPen(QPen(Qt::black, pen));
    painter.drawRect(plot);
    // One step fewer than ticks, as both ends are labelled: 6 ticks up to 10 years give 0, 2, 4,
    // 6, 8 and 10. The lower limit of 1 prevents a division by zero.
    const int yearSteps = std::max(1, yearsScale.ticks - 1);
    for (int i = 0; i <= yearSteps; ++i) {
        const double years = yearsTop * i / yearSteps;
        const QPointF x = at(years, 0);
        painter.drawText(QRectF(x.x() - plot.width() / 10.0, x.y() + pen * 2, plot.width() / 5.0,
                                metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, Tick(years));
    }
    const int secondSteps = std::max(1, secondsScale.ticks - 1);
    for (int i = 0; i <= secondSteps; ++i) {
        const double seconds = secondsTop * i / secondSteps;
        const QPointF y = at(0, seconds);
        painter.drawText(QRectF(area.left(), y.y() - metrics.height() / 2.0,
                                plot.left() - area.left() - pen * 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, Tick(seconds));
    }
    painter.drawText(
        QRect(plot.left(), plot.bottom() + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignHCenter, Tr(QT_TRANSLATE_NOOP("Report", "使用年限 / 年")));
    painter.drawText(QRectF(plot.left(), area.top(), plot.width(), metrics.height()), Qt::AlignLeft,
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
    // The dot marks the end of the time in which the requirement is met, so it needs one met at
    // the start and lost later. metUntil is in hours: 2.5 * kHoursPerYear lands at 2.5 years.
    if (met.metAtStart && !met.metThroughLife) {
        painter.setPen(QPen(QColor(200, 40, 40), pen * 2));
        painter.setBrush(QColor(200, 40, 40));
        const double radius = metrics.height() / 4.0;
        painter.drawEllipse(at(met.metUntil / kHoursPerYear, required), radius, radius);
        painter.setBrush(Qt::NoBrush);
    }
}

} // namespace

// The order counts in the layout: when the chart does not fit under the text, FigureBreak first
// tries moving the verdict to the chart's page, then the results with it.
std::vector<ReportSection> LifeSections(const ReportLife& life) {
    return {ProfileSection(life), ResultSection(life), VerdictSection(life)};
}

// The report's pages share one painter, so the font, pen and brush set by PaintChart are undone.
// The black pen is for the message it writes when there is no curve.
void PaintLifeChart(QPainter& painter, QRectF area, const ReportLife& life) {
    painter.save();
    painter.setPen(Qt::black);
    PaintChart(painter, area, life);
    painter.restore();
}

} // namespace cap
