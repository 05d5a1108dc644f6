#include "presentation/holdup_chart_style.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace cap {
namespace {

constexpr double kHeadroom = 1.05;
constexpr int kMostTickSteps = 6;

double LastTime(const std::vector<CurvePoint>& curve) {
    return curve.empty() ? 0 : curve.back().time;
}

double FirstVoltage(const std::vector<CurvePoint>& curve) {
    return curve.empty() ? 0 : curve.front().voltage;
}

} // namespace

std::array<const std::vector<CurvePoint>*, 3> ChartCurvesOf(const HoldupCurves& curves) {
    return {&curves.beginOfLife, &curves.endOfLife, &curves.constantCurrent};
}

QString ChartTitle() {
    return QCoreApplication::translate("FormHoldup", "端电压：恒功率（寿命初期、末期）与恒流放电");
}

QString ChartTimeTitle() {
    return QCoreApplication::translate("FormHoldup", "时间 (s)");
}

QString ChartVoltageTitle() {
    return QCoreApplication::translate("FormHoldup", "端电压 (V)");
}

QString ChartLineName(const ChartLine& line) {
    return QCoreApplication::translate("FormHoldup", line.name);
}

AxisScale NiceScale(double value) {
    if (!(value > 0) || !std::isfinite(value)) {
        return {};
    }
    const double power = std::pow(10.0, std::floor(std::log10(value / kMostTickSteps)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        const double step = factor * power;
        const double steps = std::ceil(value / step - 1e-9);
        if (steps <= kMostTickSteps) {
            return {steps * step, static_cast<int>(steps) + 1};
        }
    }
    return {10 * power * kMostTickSteps, kMostTickSteps + 1};
}

ChartScales ChartScalesOf(const HoldupResult& result, const HoldupCurves& curves,
                          std::optional<double> requiredTime) {
    // The constant-current curve is the main window's, at a current often far from the
    // load's (its default 0.1 A runs for many minutes where the load empties the bank in
    // seconds): the axis is the constant-power curves', and that curve's only without them.
    double longest = std::max(LastTime(curves.beginOfLife), LastTime(curves.endOfLife));
    if (curves.beginOfLife.empty() && curves.endOfLife.empty()) {
        longest = LastTime(curves.constantCurrent);
    }
    longest = std::max(longest, requiredTime.value_or(0));
    const double highest =
        std::max({FirstVoltage(curves.beginOfLife), FirstVoltage(curves.constantCurrent),
                  result.cutoffVoltage, result.startVoltage});
    return {NiceScale(longest * kHeadroom), NiceScale(highest * kHeadroom)};
}

} // namespace cap
