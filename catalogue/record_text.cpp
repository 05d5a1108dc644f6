#include "catalogue/record_text.h"

#include "engine/number_text.h"

#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace {

bool onlySpaces(const QString& text) {
    // Tabs and other white space count as text.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

bool isNumber(const QMetaType type) {
    switch (type.id()) {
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

// Dates and bytes never get here as such: the row reader takes them in the driver's
// text form.
QString textOf(const QVariant& value) {
    if (isNumber(value.metaType()))
        return QString::fromStdString(cap::NumberText(value.toDouble()));
    return value.toString();
}

} // namespace

QString ColumnText(const QVariant& value) {
    if (value.isNull())
        return EmptyMarker;
    const QString text = textOf(value);
    return onlySpaces(text) ? EmptyMarker : text;
}

CatalogueRecord RecordFromRow(const QSqlRecord& row) {
    const auto column = [&](const char* name) {
        const int index = row.indexOf(QLatin1String(name));
        return index < 0 ? EmptyMarker : ColumnText(row.value(index));
    };
    CatalogueRecord r;
    r.cap = column("cap");
    r.RatedVoltage = column("RatedVoltage");
    r.TYPE = column("TYPE");
    r.size = column("size");
    r.Supplier = column("Supplier");
    r.io = column("io");
    r.to = column("to");
    r.esr = column("esr");
    r.capid = column("capid");
    r.lo = column("lo");
    return r;
}
