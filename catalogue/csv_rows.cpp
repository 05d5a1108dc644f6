/*
 * Text from the device collects in a buffer, is cut into lines, and each line is pushed through
 * libcsv, whose callbacks gather the fields in a Reader and hand over the row once it ends. The
 * cutting serves the line numbers and the size limit; where fields and rows end is left to libcsv.
 * Parser::finish has to follow the last line, because a last row without a line break is delivered
 * there.
 */
#include "catalogue/csv_rows.h"

#include <QCoreApplication>
#include <QIODevice>

#include <csv.h>

namespace cap {

namespace {

constexpr qint64 kReadBytes = 64 * 1024;

struct Reader {
    const std::function<void(CsvRow&&)>* onRow = nullptr;
    CsvRow row;
    qsizetype line = 0;
    qsizetype rowBytes = 0;  // of the row under way, so far
    bool betweenRows = true; // the next text begins a row
};

void OnField(void* data, std::size_t size, void* context) {
    auto* reader = static_cast<Reader*>(context);
    // libcsv uses its buffer again for the next field, so the bytes are copied.
    reader->row.fields.append(data ? QByteArray(static_cast<const char*>(data), qsizetype(size))
                                   : QByteArray());
}

void OnRowEnd(int, void* context) {
    auto* reader = static_cast<Reader*>(context);
    (*reader->onRow)(std::move(reader->row));
    reader->row = CsvRow{};
    reader->rowBytes = 0;
    reader->betweenRows = true;
}

// Spaces and tabs are data: libcsv would strip them from unquoted fields.
int NoSpace(unsigned char) {
    return 0;
}

bool Blank(QByteArrayView line) {
    return line == "\n" || line == "\r\n" || line == "\r";
}

// The length of the first line in pending, its end included; 0 when more text may still
// belong to it (a CR at the very end may be followed by an LF).
qsizetype LineLength(QByteArrayView pending, bool atEnd) {
    for (qsizetype i = 0; i < pending.size(); ++i) {
        if (pending[i] == '\n') {
            return i + 1;
        }
        if (pending[i] == '\r') {
            if (i + 1 < pending.size()) {
                return pending[i + 1] == '\n' ? i + 2 : i + 1;
            }
            // Taking the CR alone here would make an LF at the start of the next read count as a
            // line of its own, and every later line number would be one too high.
            return atEnd ? i + 1 : 0;
        }
    }
    return atEnd ? pending.size() : 0;
}

CsvError TooLong(qsizetype line) {
    return {line,
            QCoreApplication::translate("Catalogue", "这一行超过 %1 MiB，不是电容目录的一行。")
                .arg(kMostRowBytes >> 20)};
}

class Parser {
public:
    explicit Parser(const std::function<void(CsvRow&&)>& onRow) {
        csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_space_func(&m_parser, NoSpace);
        m_reader.onRow = &onRow;
    }
    ~Parser() { csv_free(&m_parser); }
    // m_parser owns libcsv's field buffer, which a copy would free a second time.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // One line at a time, so that a row's first line and a fault's line are known.
    std::optional<CsvError> line(QByteArrayView piece) {
        ++m_reader.line;
        if (m_reader.betweenRows && !Blank(piece)) {
            m_reader.row.line = m_reader.line;
            m_reader.betweenRows = false;
        }
        m_reader.rowBytes += piece.size();
        // Checked before parsing, over all lines of the row: a quoted field of three 400 KiB lines
        // is refused at the third, at 1200 KiB.
        if (m_reader.rowBytes > kMostRowBytes) {
            return TooLong(m_reader.row.line);
        }
        // Strict libcsv stops at a misplaced quote, so a count short of the piece is a fault. A
        // quoted field still open is none; the next call continues it.
        if (csv_parse(&m_parser, piece.constData(), std::size_t(piece.size()), OnField, OnRowEnd,
                      &m_reader) != std::size_t(piece.size())) {
            return CsvError{m_reader.line,
                            QCoreApplication::translate("Catalogue",
                                                        "引号用法不合 CSV 规则：字段中的双引号须"
                                                        "写成两个，带引号的字段在引号后须紧跟逗号"
                                                        "或换行。")};
        }
        return std::nullopt;
    }

    std::optional<CsvError> finish() {
        if (csv_fini(&m_parser, OnField, OnRowEnd, &m_reader) != 0) {
            return CsvError{m_reader.row.line,
                            QCoreApplication::translate("Catalogue",
                                                        "引号没有闭合：从这一行开始的带引号字段"
                                                        "直到文件末尾都没有结束。")};
        }
        return std::nullopt;
    }

    qsizetype nextLine() const { return m_reader.line + 1; }

private:
    csv_parser m_parser{};
    Reader m_reader;
};

} // namespace

std::optional<CsvError> ReadCsv(QIODevice& in, const std::function<void(CsvRow&&)>& onRow) {
    Parser parser(onRow);
    QByteArray pending;
    qsizetype at = 0; // where the unread text in pending starts
    bool atEnd = false;
    // After the last read the loop runs on until the rest, such as a line without a break, is
    // parsed.
    while (!atEnd || at < pending.size()) {
        const QByteArrayView unread = QByteArrayView(pending).sliced(at);
        const qsizetype length = LineLength(unread, atEnd);
        if (length > 0) {
            if (std::optional<CsvError> fault = parser.line(unread.first(length))) {
                return fault;
            }
            at += length;
            continue;
        }
        // No line end found yet: this bounds pending before the parser sees the line, hence
        // nextLine().
        if (unread.size() > kMostRowBytes) {
            return TooLong(parser.nextLine());
        }
        pending.remove(0, at);
        at = 0;
        const qsizetype kept = pending.size();
        // Room to read straight behind the kept text: with 10 bytes kept and 1000 read, pending
        // grows to 65546 and is cut back to 1010.
        pending.resize(kept + kReadBytes);
        const qint64 read = in.read(pending.data() + kept, kReadBytes);
        if (read < 0) {
            return CsvError{.line = 0, .reason = in.errorString(), .unreadable = true};
        }
        pending.resize(kept + qsizetype(read));
        atEnd = read == 0;
    }
    return parser.finish();
}

} // namespace cap
