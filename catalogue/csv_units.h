#pragma once
// The unit each physical column of a catalogue CSV is in. The columns hold bare numbers, as
// the online catalogue does: a value written with its unit ("3000F", "12 mΩ") would be
// taken for another number, or for none, by the lookup and the selection.

#include <QString>

#include <array>

namespace cap {

struct CsvColumnUnit {
    const char* column;
    const char* unit; // source text in the context "Catalogue"
};

inline constexpr std::array<CsvColumnUnit, 6> kCsvColumnUnits{{
    {"cap", QT_TRANSLATE_NOOP("Catalogue", "danwei 列的单位（F、uF、nF 或 pF）")},
    {"RatedVoltage", "V"},
    {"esr", "Ω"},
    {"io", "A"},
    {"to", "℃"},
    {"lo", QT_TRANSLATE_NOOP("Catalogue", "小时")},
}};

// Why a value of the column is refused: a number with a unit, or a prefix, written after it.
// Empty for a bare number, for a column without a unit and for a value that is no number at
// all (which the column's own rule judges).
QString UnitFault(const char* column, const QString& text);

} // namespace cap
