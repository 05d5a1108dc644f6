#include "catalogue/record_text.h"

#include "engine/number_format.h"

#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace cap {

namespace {

bool OnlySpaces(const QString& text) {
    // Tabs and other white space count as text.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

} // namespace

bool HoldsNumber(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

namespace {

// Dates and bytes never get here as such: the row reader takes them in the driver's
// text form.
QString TextOf(const QVariant& value) {
    if (HoldsNumber(value)) {
        return QString::fromStdString(cap::FormatNumber(value.toDouble(), cap::kFieldFormat));
    }
    return value.toString();
}

} // namespace

QString ColumnText(const QVariant& value) {
    if (value.isNull()) {
        return EmptyMarker;
    }
    const QString text = TextOf(value);
    return OnlySpaces(text) ? EmptyMarker : text;
}

CatalogueRecord RecordFromRow(const QSqlRecord& row) {
    CatalogueRecord record;
    for (const CatalogueColumn& column : kCatalogueColumns) {
        const int index = row.indexOf(QLatin1String(column.name));
        record.*column.member = index < 0 ? EmptyMarker : ColumnText(row.value(index));
    }
    return record;
}

} // namespace cap
