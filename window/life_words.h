#pragma once
// The life analysis's outcome in words: why there is no life, and whether and until when the
// bank meets the hold-up requirement; looked up at every call, in the language in use.

#include "engine/holdup_life.h"

#include <QString>

namespace cap {

// Empty for a result without a problem.
QString LifeProblemWords(const LifeResult& result);

// The requirement's verdict. loadProblem is why the hold-up could not be analysed while the
// life could (the hold-up analysis's load is out of range), or None.
QString VerdictWords(const LifeResult& result, HoldupProblem loadProblem);

// The problems that concern only the load, which leave the life to be analysed without it.
bool IsLoadProblem(HoldupProblem problem);

} // namespace cap
