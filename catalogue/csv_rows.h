#pragma once
// RFC 4180 CSV read with libcsv in its strict mode: fields in double quotes may hold
// commas, doubled quotes and line breaks. Each row keeps the line it starts on, for the
// messages; spaces around a field belong to it.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace cap {

struct CsvRow {
    qsizetype line = 0; // 1-based, where the row starts
    QList<QByteArray> fields;
};

struct CsvError {
    qsizetype line = 0;
    QString reason; // Chinese
};

struct CsvContent {
    QList<CsvRow> rows;
    std::optional<CsvError> error; // reading stopped there; rows holds those before it
};

CsvContent ReadCsv(const QByteArray& data);

} // namespace cap
