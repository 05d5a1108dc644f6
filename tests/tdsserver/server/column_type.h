#pragma once

#include "tests/tdsserver/server/result_set.h"

#include <optional>

namespace cap::tds {

// The wire type for a column that SQLite reports with a declared type such as "NVARCHAR(50)",
// "INT", "FLOAT", "REAL", "BIT" or "DECIMAL(10,3)". Nothing for an expression column (no
// declared type) or a declaration the server does not know; the values then decide.
std::optional<ColumnType> TypeFromDeclaration(const QString& declared);

// The wire type for a column of an expression, from its first non-null value.
ColumnType TypeFromValues(const QList<Row>& rows, qsizetype column);

// Widens a type so that every value of the column travels intact: SQLite does not enforce
// declared lengths and widths, so a longer text or a larger number than declared is possible.
ColumnType FitToValues(ColumnType type, const QList<Row>& rows, qsizetype column);

} // namespace cap::tds
