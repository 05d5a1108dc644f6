/*
 * Turns a hold-up analysis into report sections and paints its chart. HoldupSections puts the
 * inputs first, then the results by group, then the boxed verdict, as data for the page flow to
 * lay out. PaintHoldupChart draws straight to a painter: the frame and the axes' scales are fixed
 * first in a Plot, and grid, curves and legend are then placed by it and by the height of a text
 * line. One list of hidden lines decides both which lines are drawn and which legend entries are
 * faded.
 */
#include "report/report_holdup_page.h"

#include "engine/holdup_inputs.h"
#include "presentation/holdup_chart_style.h"
#include "presentation/holdup_verdict_words.h"
#include "presentation/holdup_words.h"
#include "presentation/number_string.h"
#include "report/report_faces.h"
#include "report/report_input_rows.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace cap {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("FormHoldup", text);
}

// The start and cut-off that are not given follow the main window.
std::optional<double> ShownInput(const InputRecord<HoldupOptions>& record, const ReportHoldup& h) {
    const MainWindowValues& w = h.inputs.window;
    if (const std::optional<double> given = record.get(h.inputs.options)) {
        return given;
    }
    // The start follows the cell's voltage for a single cell and the module's otherwise. An input
    // that is neither start nor cut-off has nothing to follow and stays without a value.
    if (record.key == "from") {
        return w.singleCell ? w.cellVoltage : w.moduleVoltage;
    }
    if (record.key == "to") {
        return w.cutoffVoltage;
    }
    return std::nullopt;
}

ReportSection InputSection(const ReportHoldup& h) {
    // Only this section carries a page title; the later ones leave it empty, so PageFlow prints it
    // once, above the inputs.
    ReportSection section{Tr(QT_TRANSLATE_NOOP("FormHoldup", "备电分析")),
                          Tr(QT_TRANSLATE_NOOP("FormHoldup", "输入")),
                          {}};
    for (const InputRecord<HoldupOptions>& record : HoldupInputRecords()) {
        section.rows.push_back(InputRow(record, ShownInput(record, h)));
    }
    return section;
}

std::vector<ReportSection> ResultSections(const HoldupResult& result) {
    std::vector<ReportSection> sections;
    // The problem's words stand first, in a row without heading or unit, and the groups are still
    // listed below them.
    if (result.problem != HoldupProblem::None) {
        sections.push_back({{}, {}, {{ProblemWords(result.problem), {}, {}, {}}}});
    }
    for (const HoldupGroupTitle& group : HoldupGroupTitles()) {
        ReportSection section{{}, HoldupText(group.title), {}};
        // The whole row table is walked for each group, so rows keep the table's order within
        // their group, and a row whose group has no title is left out.
        for (const HoldupResultRow& row : HoldupResultRows()) {
            if (row.group == group.group) {
                const HoldupShown shown = HoldupShownValue(row, HoldupRowValue(row, result));
                section.rows.push_back(
                    {HoldupText(row.caption), shown.value, shown.unit, shown.note});
            }
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

// The window's box below the results.
ReportSection VerdictSection(const ReportHoldup& h) {
    const HoldupVerdictWords words = VerdictWordsOf(h.result, h.inputs.options.requiredTime);
    ReportSection section{{}, words.title, {}, true};
    const auto colour = [](const VerdictLine& line) {
        // A line without a judgement has no value in meets, which must be tested before it is
        // read; such a line stays black.
        return line.meets ? VerdictColour(*line.meets) : QColor(Qt::black);
    };
    section.rows.push_back(
        {BeginOfLifeWords(), words.beginOfLife.words, {}, {}, colour(words.beginOfLife)});
    section.rows.push_back(
        {EndOfLifeWords(), words.endOfLife.words, {}, {}, colour(words.endOfLife)});
    return section;
}

// The time that the chart marks: the window's, a time above 0 for a bank that works.
std::optional<double> MarkedTime(const ReportHoldup& h) {
    const std::optional<double> time = h.inputs.options.requiredTime;
    // The negated comparison also refuses a time that is not a number, which a test for 0 or less
    // would let through.
    if (h.result.problem != HoldupProblem::None || !time || !(*time > 0)) {
        return std::nullopt;
    }
    return time;
}

// Tick labels as the window's axes write them.
QString TickText(double value) {
    return NumberString(value, kTickFormat);
}

struct Plot {
    QRectF frame;
    ChartScales scales;

    // Maps a time and a voltage to a point on the page, where y grows downwards, so the voltage is
    // taken off the bottom edge. With a frame from x = 100, 500 wide, and a time scale up to 10,
    // time 4 lies at 100 + 0.4 * 500 = 300. Both scale tops are divisors and must be above 0.
    QPointF at(double time, double voltage) const {
        return {frame.left() + time / scales.time.top * frame.width(),
                frame.bottom() - voltage / scales.voltage.top * frame.height()};
    }
};

void PaintGrid(QPainter& painter, const Plot& plot, const QFontMetricsF& metrics, double pen) {
    painter.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), pen));
    const auto line = [&](QPointF from, QPointF to) { painter.drawLine(from, to); };
    // The tick count includes both ends of the axis: 6 ticks up to 10 stand at 0, 2, 4, 6, 8 and
    // 10. It must be at least 2, as one less is the divisor.
    for (int i = 0; i < plot.scales.time.ticks; ++i) {
        const double t = plot.scales.time.top * i / (plot.scales.time.ticks - 1);
        line(plot.at(t, 0), plot.at(t, plot.scales.voltage.top));
    }
    for (int i = 0; i < plot.scales.voltage.ticks; ++i) {
        const double v = plot.scales.voltage.top * i / (plot.scales.voltage.ticks - 1);
        line(plot.at(0, v), plot.at(plot.scales.time.top, v));
    }
    // The frame goes over the grey grid, whose outermost lines fall on its edges. The black pen
    // stays set for the tick labels and for the axis titles that PaintHoldupChart draws next.
    painter.setPen(QPen(Qt::black, pen));
    painter.drawRect(plot.frame);
    const double h = metrics.height();
    for (int i = 0; i < plot.scales.time.ticks; ++i) {
        const double t = plot.scales.time.top * i / (plot.scales.time.ticks - 1);
        const QPointF p = plot.at(t, 0);
        painter.drawText(QRectF(p.x() - 4 * h, p.y() + h / 4, 8 * h, h), Qt::AlignHCenter,
                         TickText(t));
    }
    for (int i = 0; i < plot.scales.voltage.ticks; ++i) {
        const double v = plot.scales.voltage.top * i / (plot.scales.voltage.ticks - 1);
        const QPointF p = plot.at(0, v);
        // The box ends a quarter line left of the frame and is 4.75 lines wide, so it keeps clear
        // of the upright voltage title in the 6.5 lines of left margin.
        painter.drawText(QRectF(p.x() - 5 * h, p.y() - h / 2, 5 * h - h / 4, h),
                         Qt::AlignRight | Qt::AlignVCenter, TickText(v));
    }
}

bool Shown(const ReportHoldup& h, const ChartLine& line) {
    // Names must match exactly: an empty list shows every line, and a name that no line has
    // changes nothing.
    return std::find(h.hiddenLines.begin(), h.hiddenLines.end(), line.objectName) ==
           h.hiddenLines.end();
}

// The lines that the window shows, the ends of the curves shown among them.
void PaintCurves(QPainter& painter, const Plot& plot, const ReportHoldup& h, double pen,
                 double dot) {
    painter.save();
    // Parts of a curve beyond the scales are cut off at the frame. The save and restore around
    // this keep the clip away from the legend, which lies outside the frame.
    painter.setClipRect(plot.frame);
    const auto curves = ChartCurvesOf(h.curves);
    std::vector<CurvePoint> ends;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const std::vector<CurvePoint>& points = *curves[i];
        // Curves and their styles are paired by index, so ChartCurvesOf and kChartCurves must keep
        // the same order. The test for empty also guards front() and back() below.
        if (points.empty() || !Shown(h, kChartCurves[i])) {
            continue;
        }
        QPainterPath path(plot.at(points.front().time, points.front().voltage));
        for (const CurvePoint& p : points) {
            path.lineTo(plot.at(p.time, p.voltage));
        }
        painter.setPen(QPen(kChartCurves[i].colour, 2 * pen));
        painter.drawPath(path);
        ends.push_back(points.back());
    }
    if (h.result.problem == HoldupProblem::None && Shown(h, kChartCutoff)) {
        painter.setPen(QPen(kChartCutoff.colour, 2 * pen, Qt::DashLine));
        painter.drawLine(plot.at(0, h.result.cutoffVoltage),
                         plot.at(plot.scales.time.top, h.result.cutoffVoltage));
    }
    const std::optional<double> time = MarkedTime(h);
    if (time && Shown(h, kChartRequired)) {
        painter.setPen(QPen(kChartRequired.colour, 2 * pen, Qt::DashLine));
        painter.drawLine(plot.at(*time, 0), plot.at(*time, plot.scales.voltage.top));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kChartEnds.colour);
    // The end dots count as one line of their own: hiding it drops the dots of all curves, while
    // hiding one curve drops only its own dot.
    if (!Shown(h, kChartEnds)) {
        ends.clear();
    }
    for (const CurvePoint& end : ends) {
        // The clip still holds, so a dot centred on the frame's edge shows only its inner part.
        painter.drawEllipse(plot.at(end.time, end.voltage), dot, dot);
    }
    painter.restore();
}

// A hidden line's entry stays, faded, as the window's legend keeps it.
QColor LegendColour(const ReportHoldup& h, const ChartLine& line, QColor colour) {
    if (!Shown(h, line)) {
        colour.setAlphaF(0.4F);
    }
    return colour;
}

// The legend in one row below everything else, as the window puts it at the bottom.
void PaintLegend(QPainter& painter, QPointF at, const QFontMetricsF& metrics, double pen,
                 const ReportHoldup& h) {
    const double height = metrics.height();
    double x = at.x();
    const double middle = at.y() + height / 2;
    // Both helpers move the shared x on, so the order of the calls is the order in the row. At a
    // text height of 10, a sample from x = 0 runs to 15, its name starts at 20, and after a name
    // 40 wide the next entry starts at 75.
    const auto name = [&](const ChartLine& line) {
        // Set for each name, since the sample before it leaves a thick coloured pen and the dot
        // leaves none, with which no text would show.
        painter.setPen(QPen(LegendColour(h, line, Qt::black), pen));
        const QString text = ChartLineName(line);
        // Text drawn at a point stands on its baseline, hence the ascent added to the row's top.
        painter.drawText(QPointF(x, at.y() + metrics.ascent()), text);
        x += metrics.horizontalAdvance(text) + 1.5 * height;
    };
    const auto sample = [&](const ChartLine& line, Qt::PenStyle style) {
        painter.setPen(QPen(LegendColour(h, line, line.colour), 2 * pen, style));
        painter.drawLine(QPointF(x, middle), QPointF(x + 1.5 * height, middle));
        x += 2 * height;
        name(line);
    };
    for (const ChartLine& line : kChartCurves) {
        sample(line, Qt::SolidLine);
    }
    sample(kChartCutoff, Qt::DashLine);
    sample(kChartRequired, Qt::DashLine);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LegendColour(h, kChartEnds, kChartEnds.colour));
    painter.drawEllipse(QPointF(x + height / 2, middle), height / 4, height / 4);
    painter.setBrush(Qt::NoBrush);
    x += 1.2 * height;
    name(kChartEnds);
}

} // namespace

std::vector<ReportSection> HoldupSections(const ReportHoldup& holdup) {
    std::vector<ReportSection> sections{InputSection(holdup)};
    // The returned vector lives until the loop ends, so its sections can be moved out of it.
    for (ReportSection& section : ResultSections(holdup.result)) {
        sections.push_back(std::move(section));
    }
    sections.push_back(VerdictSection(holdup));
    return sections;
}

void PaintHoldupChart(QPainter& painter, QRectF area, const ReportHoldup& holdup) {
    painter.save();
    painter.setFont(ReportFont(8));
    // Measured on the painter's own device, so that the line height, the unit of all the distances
    // below, fits its resolution.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double h = metrics.height();
    // Pens grow with the chart, 4 units at a width of 4800, and never get thinner than 1.
    const double pen = std::max(1.0, area.width() / 1200);
    painter.setPen(QPen(Qt::black, pen));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), h), Qt::AlignHCenter,
                     ChartTitle());
    // From the top: title, plot, tick labels, time title, legend; on the left the voltage
    // title turned upright and the tick labels.
    const Plot plot{area.adjusted(6.5 * h, 2 * h, -h, -5 * h),
                    ChartScalesOf(holdup.result, holdup.curves, MarkedTime(holdup))};
    PaintGrid(painter, plot, metrics, pen);
    painter.drawText(
        QRectF(plot.frame.left(), plot.frame.bottom() + 1.5 * h, plot.frame.width(), h),
        Qt::AlignHCenter, ChartTimeTitle());
    painter.save();
    // After the turn by -90 degrees x runs up the page and y to the right, so the text reads
    // upwards, centred on the frame's height, and takes one line's width from here.
    painter.translate(area.left() + h / 4, plot.frame.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.frame.height() / 2, 0, plot.frame.height(), h), Qt::AlignHCenter,
                     ChartVoltageTitle());
    painter.restore();
    PaintCurves(painter, plot, holdup, pen, h / 4);
    PaintLegend(painter, QPointF(plot.frame.left(), plot.frame.bottom() + 3.2 * h), metrics, pen,
                holdup);
    // This asks whether there are curves at all, not whether they are shown: with every curve
    // merely hidden, the plot stays without these words.
    if (holdup.curves.beginOfLife.empty() && holdup.curves.endOfLife.empty() &&
        holdup.curves.constantCurrent.empty()) {
        painter.drawText(plot.frame, Qt::AlignCenter,
                         QCoreApplication::translate("Report", "没有可画的放电曲线"));
    }
    painter.restore();
}

} // namespace cap
