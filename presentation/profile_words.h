#pragma once
// The load profile analysis's words, shared by its window and the report's page: why there is
// no analysis, a step's kind, each result's value as the window shows it, and the verdict of
// one bank. Looked up at every call, in the language in use.

#include "engine/load_profile.h"
#include "engine/load_profile_results.h"

#include <QString>

namespace cap {

// Empty for a result without a problem.
QString ProfileProblemWords(const ProfileResult& result);

// The kind's caption: 功率, 电流, 充电, 静置.
QString StepKindWords(StepKind kind);

// The row's value: four significant digits and the unit, 是/否 for a flag, the failure's
// words, "—" for a row without an answer, "" for a row not asked.
QString ProfileValueText(const ProfileResultRow& row, const ProfileValue& value);

// One bank's verdict: rides through (with its lowest terminal voltage), or fails at step k,
// t s, and why.
QString ProfileRunVerdict(const ProfileRun& run, bool endOfLife);

// Both banks' verdicts, a line each, or the problem.
QString ProfileVerdictWords(const ProfileResult& result);

} // namespace cap
