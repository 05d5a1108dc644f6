#pragma once
// How the chart of the hold-up analysis looks, shared by its window (Qt Charts) and the
// report's page (QPainter), so that both draw the same: the curves' colours and names, the
// axis titles, the round scales from 0 with a little headroom.

#include "engine/holdup_curve.h"

#include <QColor>

#include <array>
#include <optional>
#include <vector>

namespace cap {

struct ChartLine {
    const char* objectName; // the window's series name, as the command line's curve names
    const char* name;       // the legend's source text in the context "FormHoldup"
    QColor colour;
};

inline const std::array<ChartLine, 3> kChartCurves{{
    {"cp_bol", QT_TRANSLATE_NOOP("FormHoldup", "寿命初期"), QColor(0x1f, 0x77, 0xb4)},
    {"cp_eol", QT_TRANSLATE_NOOP("FormHoldup", "寿命末期"), QColor(0xd6, 0x27, 0x28)},
    {"cc", QT_TRANSLATE_NOOP("FormHoldup", "恒流放电"), QColor(0x2c, 0xa0, 0x2c)},
}};
inline const ChartLine kChartCutoff{"cutoff", QT_TRANSLATE_NOOP("FormHoldup", "截止电压"),
                                    QColor(0x7f, 0x7f, 0x7f)};
inline const ChartLine kChartRequired{"required", QT_TRANSLATE_NOOP("FormHoldup", "所需备电时间"),
                                      QColor(0xff, 0x7f, 0x0e)};
inline const ChartLine kChartEnds{"ends", QT_TRANSLATE_NOOP("FormHoldup", "结束点"),
                                  QColor(Qt::black)};

// The curves in kChartCurves's order.
std::array<const std::vector<CurvePoint>*, 3> ChartCurvesOf(const HoldupCurves& curves);

// The title, axis titles and legend names in the language in use.
QString ChartTitle();
QString ChartTimeTitle();
QString ChartVoltageTitle();
QString ChartLineName(const ChartLine& line);

struct AxisScale {
    double top = 1;
    int ticks = 2; // with both ends
};

// From 0 up to a round top at or above the value, in steps of 1, 2 or 5 times a power of
// ten, with at most six steps.
AxisScale NiceScale(double value);

// The axes' scales of the chart: a little beyond the longer constant-power discharge (and
// the required time, where one is marked; the constant-current discharge only without
// either) and the highest voltage.
struct ChartScales {
    AxisScale time;
    AxisScale voltage;
};

ChartScales ChartScalesOf(const HoldupResult& result, const HoldupCurves& curves,
                          std::optional<double> requiredTime = std::nullopt);

} // namespace cap
