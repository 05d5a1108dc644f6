#pragma once
// The hold-up analysis's reasons in words: why there is no analysis, why a discharge
// cannot start, and how one ends; looked up at every call, in the language in use.

#include "engine/holdup_analysis.h"

#include <QString>

namespace cap {

// Empty for None.
QString ProblemWords(HoldupProblem problem);
// Empty for None.
QString FailureWords(HoldupFailure failure);
QString EndWords(HoldupEnd end);

} // namespace cap
