#pragma once
// RFC 4180 CSV read with libcsv in its strict mode: fields in double quotes may hold
// commas, doubled quotes and line breaks. Read as a stream, one row at a time, so that a
// file of any length takes the memory of one row. Each row keeps the line it starts on,
// for the messages; a line ends at LF, CR LF or a lone CR. Spaces around a field belong
// to it.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace cap {

struct CsvRow {
    qsizetype line = 0; // 1-based, where the row starts
    QList<QByteArray> fields;
};

struct CsvError {
    qsizetype line = 0;
    QString reason;          // in the language in use
    bool unreadable = false; // the device failed to read, line unknown: reason is the system's
};

// The most bytes one row may take; a longer one is refused rather than held.
inline constexpr qsizetype kMostRowBytes = qsizetype(1) << 20;

// Calls onRow with each row in order until the end of in or the first fault, which it
// returns; rows before the fault have been given. A failed read is a fault, never an end.
std::optional<CsvError> ReadCsv(QIODevice& in, const std::function<void(CsvRow&&)>& onRow);

} // namespace cap
