/*
 * Works out a round top and tick count for a value and applies them to a chart axis.
 */
#include "window/chart_scale.h"

#include <QValueAxis>

#include <cmath>

namespace cap {
namespace {

constexpr int kMostTickSteps = 6;

struct AxisScale {
    double top = 1;
    int ticks = 2;
};

AxisScale NiceScale(double value) {
    // Zero, negative, infinite and NaN values get the default axis, 0 to 1.
    if (!(value > 0) || !std::isfinite(value)) {
        return {};
    }
    const double power = std::pow(10.0, std::floor(std::log10(value / kMostTickSteps)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        const double step = factor * power;
        // For 37 the steps 1, 2 and 5 need 37, 19 and 8 steps; 10 needs 4, giving top 40 and 5
        // ticks. The 1e-9 absorbs rounding noise.
        const double steps = std::ceil(value / step - 1e-9);
        if (steps <= kMostTickSteps) {
            return {steps * step, static_cast<int>(steps) + 1};
        }
    }
    return {10 * power * kMostTickSteps, kMostTickSteps + 1};
}

} // namespace

void SetRoundScale(QValueAxis* axis, double value) {
    const AxisScale scale = NiceScale(value);
    if (axis->min() != 0 || axis->max() != scale.top) {
        axis->setRange(0, scale.top);
    }
    if (axis->tickCount() != scale.ticks) {
        axis->setTickCount(scale.ticks);
    }
}

} // namespace cap
