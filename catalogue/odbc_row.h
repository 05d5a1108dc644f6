#pragma once
// Reads the current row of a statement straight from its ODBC handle.
//
// A text is read as UTF-16, piece by piece, to its end: FreeTDS's texts read as 8-bit data
// into a buffer of the column's declared length in characters come back garbled at the cut
// or empty when a Chinese text is longer than a third of it.

#include "catalogue/odbc_handle.h"

#include <QList>
#include <QSqlRecord>

#include <optional>

namespace cap {

// The result's columns by name, without values; read once after the query ran.
std::optional<QSqlRecord> ResultColumns(SQLHANDLE statement);

// The values of the named columns of the current row, read in column order as a
// forward-only statement requires; every other column is left unread. Nothing when the
// driver fails to deliver a value.
std::optional<QSqlRecord> ReadRow(SQLHANDLE statement, const QSqlRecord& columns,
                                  const QList<int>& wanted);

} // namespace cap
