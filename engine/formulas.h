#pragma once
// The formulas. Each guards its inputs with one test and gives 0 when it fails; a result
// that is not a finite number also gives 0, so no field ever shows "inf" or "nan".

#include "engine/cap_units.h"

namespace cap {

double ChargeTime(const CalcInputs& in);
double DischargeTime(const CalcInputs& in);

// The count rule of the module step: |floor(−q)|, with q taken as the whole number it lies
// within 1e-9 of (relative to the larger of 1 and |q|).
double CountOf(double quotient);
double SeriesCount(double moduleVolt, double cellVolt);
double ParallelCount(double moduleCap, double cellCap, double series);
double ModuleEsr(double cellEsr, double series, double parallel);

double ServiceLife(double baseLife, double ratedTemp, double ambientTemp, double k,
                   double ratedRipple, double actualRipple);

} // namespace cap
