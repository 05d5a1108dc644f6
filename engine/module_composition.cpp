#include "engine/finite_result.h"
#include "engine/formulas.h"

#include <cmath>

namespace cap {
namespace {

// |floor(−q)|: the ceiling for q >= 0, the floor of |q| below 0 (−5.93 gives 5). No
// tolerance: 8.4 / 2.8 is a hair above 3 in doubles and so needs 4.
double CountOf(double quotient) {
    return std::fabs(std::floor(-quotient));
}

} // namespace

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
