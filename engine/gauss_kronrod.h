#pragma once
// An adaptive Gauss–Kronrod rule (7 Gauss points inside 15 Kronrod points) for smooth
// integrands on a finite interval. Not part of the engine's interface.

#include <array>
#include <cmath>

namespace cap {

namespace gauss_kronrod {

// The Kronrod nodes on [0, 1) of [-1, 1] (the odd ones are the Gauss nodes) and the weights.
inline constexpr std::array<double, 8> kNodes{
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.000000000000000000000000000000000};
inline constexpr std::array<double, 8> kKronrodWeights{
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
inline constexpr std::array<double, 4> kGaussWeights{
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

// Below this many halvings an interval is taken as it is, whatever its error estimate.
inline constexpr int kMostHalvings = 40;

struct Estimate {
    double value = 0;
    double error = 0; // |Kronrod − Gauss|, which overstates the Kronrod value's error
};

template <typename F> Estimate Rule(const F& f, double from, double to) {
    const double centre = (from + to) / 2;
    const double half = (to - from) / 2;
    const double middle = f(centre);
    double kronrod = kKronrodWeights[7] * middle;
    double gauss = kGaussWeights[3] * middle;
    for (std::size_t i = 0; i < 7; ++i) {
        const double x = half * kNodes[i];
        const double sum = f(centre - x) + f(centre + x);
        kronrod += kKronrodWeights[i] * sum;
        if (i % 2 == 1) {
            gauss += kGaussWeights[i / 2] * sum;
        }
    }
    return {kronrod * half, std::fabs((kronrod - gauss) * half)};
}

template <typename F>
double Refined(const F& f, double from, double to, const Estimate& whole, double tolerance,
               int halvings) {
    if (!(whole.error > tolerance) || halvings >= kMostHalvings) {
        return whole.value;
    }
    const double middle = (from + to) / 2;
    const Estimate left = Rule(f, from, middle);
    const Estimate right = Rule(f, middle, to);
    return Refined(f, from, middle, left, tolerance / 2, halvings + 1) +
           Refined(f, middle, to, right, tolerance / 2, halvings + 1);
}

} // namespace gauss_kronrod

// ∫ f from `from` to `to`, halving where the estimate's error exceeds `relative` of the
// whole; a value that is not finite stays so.
template <typename F> double Integrate(const F& f, double from, double to, double relative) {
    const gauss_kronrod::Estimate whole = gauss_kronrod::Rule(f, from, to);
    if (!std::isfinite(whole.value)) {
        return whole.value;
    }
    return gauss_kronrod::Refined(f, from, to, whole, relative * std::fabs(whole.value), 0);
}

} // namespace cap
