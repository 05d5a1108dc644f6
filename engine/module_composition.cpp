#include "engine/finite_result.h"
#include "engine/formulas.h"

#include <cmath>

namespace cap {
namespace {

// A quotient within this of a whole number, relative to the larger of 1 and its magnitude,
// is that whole number: 8.4 / 2.8 is 3.0000000000000004 in doubles and needs 3 cells, not 4.
constexpr double kWholeNumberTolerance = 1e-9;

double SnappedToWholeNumber(double quotient) {
    const double whole = std::round(quotient);
    const double scale = std::fmax(1.0, std::fabs(quotient));
    return std::fabs(quotient - whole) <= kWholeNumberTolerance * scale ? whole : quotient;
}

} // namespace

// |floor(−q)|: the ceiling for q >= 0, the floor of |q| below 0 (−5.93 gives 5), after the
// quotient has been taken to a whole number it lies within rounding of.
double CountOf(double quotient) {
    return std::fabs(std::floor(-SnappedToWholeNumber(quotient)));
}

// Has no guard of its own; a cell voltage of 0 leaves no finite quotient, which counts
// as a failed guard and gives 0 cells, and so 0 strings and a module ESR of 0.
double SeriesCount(double moduleVolt, double cellVolt) {
    return FiniteOrZero(CountOf(moduleVolt / cellVolt));
}

// cellCap / series is the capacitance of one string; evaluated in this order.
double ParallelCount(double moduleCap, double cellCap, double series) {
    if (!(cellCap * series > 0)) {
        return 0;
    }
    return FiniteOrZero(CountOf(moduleCap / (cellCap / series)));
}

double ModuleEsr(double cellEsr, double series, double parallel) {
    if (!(parallel > 0)) {
        return 0;
    }
    return FiniteOrZero((cellEsr * series) / parallel);
}

} // namespace cap
