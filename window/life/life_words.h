#pragma once
// The life analysis's outcome in words: why there is no life, whether and until when the bank
// meets the hold-up requirement, whether it lasts the required service life, and the rows
// beyond their ratings; looked up at every call, in the language in use.

#include "engine/holdup_life.h"

#include <QString>

#include <optional>

namespace cap {

// Empty for a result without a problem.
QString LifeProblemWords(const LifeResult& result);

// The requirement's verdict. loadProblem is why the hold-up could not be analysed while the
// life could (the hold-up analysis's load is out of range), or None.
QString VerdictWords(const LifeResult& result, HoldupProblem loadProblem);

// The verdict on the required service life (in hours, none when not asked for); empty for a
// result with a problem.
QString ServiceLifeWords(const LifeResult& result, std::optional<double> required);

// The rows above their rated voltage, or at end of life above their rated temperature, one
// line each; empty where there are none.
QString FlagWords(const LifeResult& result);

// Years with four significant digits and their unit, or the words for a life beyond the range
// of numbers.
QString LifeYearsText(double years);

// The problems that concern only the load, which leave the life to be analysed without it.
bool IsLoadProblem(HoldupProblem problem);

} // namespace cap
