#pragma once
// From a row of the result to the texts that the result lists show.

#include "catalogue/catalogue_record.h"

class QSqlRecord;
class QVariant;

namespace cap {

// Whether the driver gave the value as a number rather than a text.
bool HoldsNumber(const QVariant& value);

// A text as stored, a number as a field would show it; null, empty or nothing but
// U+0020 spaces gives EmptyMarker.
QString ColumnText(const QVariant& value);

// The ten columns read by name; a column the row lacks gives EmptyMarker.
CatalogueRecord RecordFromRow(const QSqlRecord& row);

} // namespace cap
