#pragma once
// The life analysis's result rows as its window and the report show them: each value with
// four significant digits and its unit, or in words why there is none. Looked up at every
// call, in the language in use.

#include "engine/life_results.h"
#include "presentation/holdup_words.h"

#include <QString>

namespace cap {

// A caption or unit source text of the result table in the language in use.
QString LifeText(const char* source);

// A row's value in its parts, as a hold-up row's: the number or the words, the unit where there
// is a number, and a note after the unit (a profile row's life beyond its ratings).
using LifeShown = HoldupShown;

LifeShown LifeShownValue(const LifeResultRow& row, const LifeValue& value);

// The row's value as the window shows it: the parts one after the other.
QString LifeValueText(const LifeResultRow& row, const LifeValue& value);

} // namespace cap
