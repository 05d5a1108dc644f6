#pragma once
// The hold-up analysis's words, shared by its window and the report's page: why there is no
// analysis, why a result row has no number, how a discharge ends, and each row's text as
// the window shows it (four significant digits and the unit, or the row's reason). Looked up
// at every call, in the language in use.

#include "engine/holdup_results.h"

#include <QString>

namespace cap {

// Empty for None.
QString ProblemWords(HoldupProblem problem);
// Empty for None.
QString ReasonWords(HoldupReason reason);
QString EndWords(HoldupEnd end);

// A caption, title or unit source text of the result table in the language in use.
QString HoldupText(const char* source);

// A row's value in its parts: the number or the words, the unit where there is a number, and
// a note after the unit.
struct HoldupShown {
    QString value;
    QString unit;
    QString note;
};

HoldupShown HoldupShownValue(const HoldupResultRow& row, const HoldupValue& value);

// The row's value as the window shows it: the parts one after the other.
QString HoldupValueText(const HoldupResultRow& row, const HoldupValue& value);

} // namespace cap
