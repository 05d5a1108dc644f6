#pragma once
// The lookup's query: its text and the three values bound to it.

#include <QString>

namespace cap {

struct CalcInputs;

struct LookupQuery {
    QString capacitance; // Cap in the field form, in the chosen unit
    QString voltage;     // Volt in the field form
    QString unitName;    // "F", "uF", "nF" or "pF"
};

// The values of Cap, Volt and UnitName as the last recalculation pass left them.
LookupQuery QueryFor(const cap::CalcInputs& inputs);

// At most this many parts reach the lists.
inline constexpr int kMaxParts = 20;

// A prepared statement: the three values travel as parameters, compared as text.
QString CatalogueQueryText();

} // namespace cap
