#include "catalogue/csv_rows.h"

#include <QCoreApplication>

#include <csv.h>

namespace cap {

namespace {

struct Reader {
    CsvContent content;
    CsvRow row;
    qsizetype line = 0;
    bool betweenRows = true; // the next text begins a row
};

void OnField(void* data, std::size_t size, void* context) {
    auto* reader = static_cast<Reader*>(context);
    reader->row.fields.append(data ? QByteArray(static_cast<const char*>(data), qsizetype(size))
                                   : QByteArray());
}

void OnRowEnd(int, void* context) {
    auto* reader = static_cast<Reader*>(context);
    reader->content.rows.append(std::move(reader->row));
    reader->row = CsvRow{};
    reader->betweenRows = true;
}

// Spaces and tabs are data: libcsv would strip them from unquoted fields.
int NoSpace(unsigned char) {
    return 0;
}

bool Blank(const QByteArray& line) {
    return line == "\n" || line == "\r\n";
}

} // namespace

CsvContent ReadCsv(const QByteArray& data) {
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&parser, NoSpace);
    Reader reader;
    qsizetype start = 0;
    // Line by line, so that a row's first line and a fault's line are known.
    while (start < data.size() && !reader.content.error) {
        qsizetype end = data.indexOf('\n', start);
        end = end < 0 ? data.size() : end + 1;
        const QByteArray piece = data.mid(start, end - start);
        ++reader.line;
        if (reader.betweenRows && !Blank(piece)) {
            reader.row.line = reader.line;
            reader.betweenRows = false;
        }
        if (csv_parse(&parser, piece.constData(), std::size_t(piece.size()), OnField, OnRowEnd,
                      &reader) != std::size_t(piece.size())) {
            reader.content.error = CsvError{
                reader.line,
                QCoreApplication::translate("Catalogue", "引号用法不合 CSV 规则：字段中的双引号须"
                                                         "写成两个，带引号的字段在引号后须紧跟逗号"
                                                         "或换行。")};
        }
        start = end;
    }
    if (!reader.content.error && csv_fini(&parser, OnField, OnRowEnd, &reader) != 0) {
        reader.content.error = CsvError{
            reader.row.line,
            QCoreApplication::translate("Catalogue", "引号没有闭合：从这一行开始的带引号字段"
                                                     "直到文件末尾都没有结束。")};
    }
    csv_free(&parser);
    return reader.content;
}

} // namespace cap
