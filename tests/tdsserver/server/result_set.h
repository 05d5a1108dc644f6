#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace cap::tds {

// The TDS types that the server sends result columns as.
enum class WireType { Int, Float, Bit, Decimal, NVarChar, VarBinary };

// A column's wire type. size is the byte width for Int (1, 2, 4, 8) and Float (4, 8), the
// maximum length in characters for NVarChar and in bytes for VarBinary, or maxLength for
// the unlimited (MAX) forms.
struct ColumnType {
    static constexpr int maxLength = -1;

    WireType wire = WireType::NVarChar;
    int size = 1;
    int precision = 0;
    int scale = 0;

    friend bool operator==(const ColumnType&, const ColumnType&) = default;
};

struct Column {
    QString name;
    ColumnType type;
};

// A row holds one value per column: a null QVariant, qlonglong, double, QString or QByteArray,
// as SQLite stored it. The column's type decides how it travels.
using Row = QList<QVariant>;

struct ResultSet {
    QList<Column> columns;
    QList<Row> rows;
};

} // namespace cap::tds
