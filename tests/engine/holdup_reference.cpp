#include "holdup_reference.h"

#include <array>
#include <cmath>
#include <numbers>

namespace cap::test {
namespace {

constexpr int kNodes = 20;
constexpr int kPanels = 32;

struct Rule {
    std::array<double, kNodes> nodes{};
    std::array<double, kNodes> weights{};
};

// The Legendre roots by Newton's method from Chebyshev guesses, in long double.
Rule GaussLegendre() {
    Rule rule;
    for (int i = 0; i < kNodes; ++i) {
        long double x = std::cos(std::numbers::pi_v<long double> * (i + 0.75L) / (kNodes + 0.5L));
        long double derivative = 0;
        for (int iteration = 0; iteration < 100; ++iteration) {
            long double p0 = 1;
            long double p1 = x;
            for (int n = 2; n <= kNodes; ++n) {
                const long double p2 = ((2 * n - 1) * x * p1 - (n - 1) * p0) / n;
                p0 = p1;
                p1 = p2;
            }
            derivative = kNodes * (x * p1 - p0) / (x * x - 1);
            const long double step = p1 / derivative;
            x -= step;
            if (std::fabs(step) < 1e-19L) {
                break;
            }
        }
        rule.nodes[static_cast<std::size_t>(i)] = static_cast<double>(x);
        rule.weights[static_cast<std::size_t>(i)] =
            static_cast<double>(2 / ((1 - x * x) * derivative * derivative));
    }
    return rule;
}

} // namespace

// On [0, vc/(2R)] the delivered power I·(vc − I·R) rises from 0 to its maximum.
double ReferenceCurrent(double vc, double esr, double inputPower) {
    if (esr == 0) {
        return inputPower / vc;
    }
    long double low = 0;
    long double high = static_cast<long double>(vc) / (2 * static_cast<long double>(esr));
    for (int i = 0; i < 200 && low < high; ++i) {
        const long double middle = (low + high) / 2;
        if (middle == low || middle == high) {
            break;
        }
        if (middle * (vc - middle * esr) < inputPower) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return static_cast<double>((low + high) / 2);
}

namespace {

// Composite Gauss–Legendre over [low, high].
template <typename Integrand> double Integrate(Integrand integrand, double low, double high) {
    static const Rule rule = GaussLegendre();
    const double panel = (high - low) / kPanels;
    long double sum = 0;
    for (int p = 0; p < kPanels; ++p) {
        const double middle = low + panel * (p + 0.5);
        for (std::size_t i = 0; i < kNodes; ++i) {
            sum += rule.weights[i] * panel / 2 * integrand(middle + panel / 2 * rule.nodes[i]);
        }
    }
    return static_cast<double>(sum);
}

} // namespace

// Over a span that is narrow beside its distance from the maximum-power point the integrand
// is smooth in Vc itself, and integrating there keeps the span's digits.
double ReferenceTime(double capacitance, double esr, double inputPower, double v1, double v2) {
    const double a = std::sqrt(4 * esr * inputPower);
    const auto overCurrent = [&](double vc) {
        return capacitance / ReferenceCurrent(vc, esr, inputPower);
    };
    if (v2 - a > v1 - v2) {
        return Integrate(overCurrent, v2, v1);
    }
    const auto inW = [&](double w) { return 2 * w * overCurrent(a + w * w); };
    return Integrate(inW, std::sqrt(v2 - a), std::sqrt(v1 - a));
}

} // namespace cap::test
