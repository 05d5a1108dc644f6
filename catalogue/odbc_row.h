#pragma once
// Reads the current row of a query straight from its ODBC statement handle.
//
// Qt 6.4's ODBC driver reads FreeTDS's texts as 8-bit data into a buffer of the column's
// declared length in characters: a Chinese text longer than a third of it comes back
// garbled at the cut or empty. Here a text is read as UTF-16, piece by piece, to its end.
// Qt still connects, prepares, binds, executes and fetches; only the values are read here.

#include <QList>
#include <QSqlRecord>

#include <optional>

class QSqlQuery;

namespace cap {

// The result's columns by name, without values; read once after the query ran.
std::optional<QSqlRecord> ResultColumns(const QSqlQuery& query);

// The values of the named columns of the current row, read in column order as a
// forward-only statement requires; every other column is left unread. Nothing when the
// driver fails to deliver a value.
std::optional<QSqlRecord> ReadRow(const QSqlQuery& query, const QSqlRecord& columns,
                                  const QList<int>& wanted);

} // namespace cap
