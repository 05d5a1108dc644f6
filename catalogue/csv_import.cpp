#include "catalogue/csv_import.h"

#include "catalogue/catalogue_record.h"
#include "catalogue/csv_rows.h"
#include "catalogue/csv_units.h"
#include "catalogue/excerpt.h"
#include "catalogue/import_scratch.h"
#include "catalogue/local_catalogue_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <cmath>
#include <functional>
#include <optional>

namespace cap {

namespace {

constexpr int kColumnCount = int(kLocalPartColumns.size());

// A file with a fault on every line would otherwise fill the memory with messages.
constexpr qsizetype kMostListedErrors = 100;

// Where each catalogue column sits in the CSV, -1 where the file lacks it.
struct Layout {
    // Zero is a real position, so ReadHeader fills this with -1 before it looks at any name.
    std::array<int, kColumnCount> part{};
    int supplier = -1;
    qsizetype fieldCount = 0;
};

// Matches the exact spelling. Callers use the result as an index unchecked, so a name passed here
// must stand in kLocalPartColumns.
int PartColumn(const char* name) {
    for (int i = 0; i < kColumnCount; ++i) {
        if (qstrcmp(kLocalPartColumns[std::size_t(i)], name) == 0) {
            return i;
        }
    }
    return -1;
}

std::optional<QString> Utf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the field an error instead of a state kept
    // for a next call. Decoding happens on the conversion to QString, so hasError has to be asked
    // after it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

QString LineError(qsizetype line, const QString& reason) {
    // The number goes in first: reason may quote a value from the file that holds "%1", which a
    // later arg would replace.
    return QCoreApplication::translate("Catalogue", "第 %1 行：%2").arg(line).arg(reason);
}

// Every message that repeats a value from the file quotes it this way.
QString Quoted(QByteArrayView value) {
    return QStringLiteral("“") + Excerpt(value) + QStringLiteral("”");
}

// A NUL byte ends a text for many readers of the file; none belongs in a catalogue.
std::optional<QString> NulFault(const CsvRow& row) {
    for (const QByteArray& field : row.fields) {
        if (field.contains('\0')) {
            return LineError(row.line, QCoreApplication::translate(
                                           "Catalogue", "字段%1含有 NUL 字节（\\x00），不是文本。")
                                           .arg(Quoted(field)));
        }
    }
    return std::nullopt;
}

// The header's names, each a known column once; the four that every lookup needs. Each
// fault goes to note, which lists as many as any row's.
Layout ReadHeader(const CsvRow& header, const std::function<void(const QString&)>& note) {
    Layout layout;
    layout.part.fill(-1);
    layout.fieldCount = header.fields.size();
    for (qsizetype i = 0; i < header.fields.size(); ++i) {
        const QString name = QString::fromUtf8(header.fields.at(i)).trimmed();
        int* slot = nullptr;
        if (name.compare(QLatin1String("Supplier"), Qt::CaseInsensitive) == 0) {
            slot = &layout.supplier;
        } else if (name.compare(QLatin1String("SupplierID"), Qt::CaseInsensitive) != 0) {
            for (int c = 0; c < kColumnCount; ++c) {
                if (name.compare(QLatin1String(kLocalPartColumns[std::size_t(c)]),
                                 Qt::CaseInsensitive) == 0) {
                    slot = &layout.part[std::size_t(c)];
                }
            }
        }
        if (!slot) {
            note(LineError(header.line, QCoreApplication::translate("Catalogue", "未知的列名%1。")
                                            .arg(Quoted(header.fields.at(i)))));
        } else if (*slot >= 0) {
            note(LineError(header.line, QCoreApplication::translate("Catalogue", "列名%1重复。")
                                            .arg(Quoted(header.fields.at(i)))));
        } else {
            *slot = int(i);
        }
    }
    for (const char* needed : {"cap", "RatedVoltage", "danwei"}) {
        if (layout.part[std::size_t(PartColumn(needed))] < 0) {
            note(LineError(header.line, QCoreApplication::translate("Catalogue", "缺少列 %1。")
                                            .arg(QLatin1String(needed))));
        }
    }
    if (layout.supplier < 0) {
        note(LineError(header.line, QCoreApplication::translate("Catalogue", "缺少列 Supplier。")));
    }
    return layout;
}

bool StoredAsNumber(int column) {
    const char* name = kLocalPartColumns[std::size_t(column)];
    // checked and vipclass hold numbers too, but ValueOf deals with them before it asks here.
    return qstrcmp(name, "io") == 0 || qstrcmp(name, "to") == 0 || qstrcmp(name, "lo") == 0 ||
           qstrcmp(name, "capid") == 0;
}

// How a value of a number column reads. One rule for every such column: nan, inf and a
// number beyond the doubles (1e999) are no numbers a lookup can order or show.
struct NumberReading {
    QVariant value; // a whole number as an integer, another number as a double, else the text
    // finite stays true for plain text, so a caller that must have a number has to test this field
    // as well.
    bool number = false;
    bool finite = true;
};

NumberReading ReadNumber(const QString& text) {
    bool ok = false;
    // Whole numbers are tried first, as a double would round large ones. "12" gives the integer
    // 12, "1e3" the double 1000, and "1e999" a number that is not finite.
    const qlonglong whole = text.toLongLong(&ok);
    if (ok) {
        return {whole, true, true};
    }
    const double number = text.toDouble(&ok);
    // Qt reads nan and inf as numbers, and gives an infinity without ok beyond the doubles.
    if (ok || std::isinf(number)) {
        return {number, true, ok && std::isfinite(number)};
    }
    // An empty field ends here too and is kept as an empty text, not as NULL.
    return {text, false, true};
}

QString NotFinite(const char* column, const QString& text) {
    return QCoreApplication::translate("Catalogue", "%1 的值%2不是有限的数。")
        .arg(QLatin1String(column), Quoted(text.toUtf8()));
}

struct ParsedRow {
    LocalPartValues values;
    QString supplier;
};

std::optional<QVariant> Approval(const QString& text) {
    if (text.trimmed() == QLatin1String("1")) {
        return QVariant(1);
    }
    if (text.trimmed() == QLatin1String("0")) {
        return QVariant(0);
    }
    return std::nullopt;
}

// The value of one column, or the reason it cannot be taken.
struct ColumnValue {
    QVariant value;
    QString fault;
};

ColumnValue ValueOf(int column, const QString* text, qsizetype order) {
    const char* name = kLocalPartColumns[std::size_t(column)];
    if (QString fault = text ? UnitFault(name, *text) : QString(); !fault.isEmpty()) {
        return {{}, fault};
    }
    if (qstrcmp(name, "checked") == 0) {
        const std::optional<QVariant> approval = text ? Approval(*text) : QVariant(1);
        if (!approval) {
            return {{},
                    QCoreApplication::translate("Catalogue", "checked 须为 1 或 0，而不是%1。")
                        .arg(Quoted(text->toUtf8()))};
        }
        return {*approval, {}};
    }
    if (qstrcmp(name, "vipclass") == 0) {
        if (!text) {
            return {order, {}};
        }
        const NumberReading rank = ReadNumber(text->trimmed());
        if (!rank.number) {
            return {{},
                    QCoreApplication::translate("Catalogue", "vipclass 须为数，而不是%1。")
                        .arg(Quoted(text->toUtf8()))};
        }
        return rank.finite ? ColumnValue{rank.value.toDouble(), {}}
                           : ColumnValue{{}, NotFinite(name, *text)};
    }
    if (!text) {
        return {qstrcmp(name, "capid") == 0 ? QVariant(order) : QVariant(), {}};
    }
    if (!StoredAsNumber(column)) {
        return {*text, {}};
    }
    const NumberReading reading = ReadNumber(*text);
    return reading.finite ? ColumnValue{reading.value, {}}
                          : ColumnValue{{}, NotFinite(name, *text)};
}

// As many characters as a line edit of the window holds: a longer text that a chosen part
// puts into one would be cut there without a word.
constexpr qsizetype kMostFieldCharacters = 32'767;

// A value of a column that fills a field of the window, too long for it.
std::optional<QString> OverlongFieldText(const QStringList& texts, const Layout& layout) {
    for (const CatalogueColumn& column : kCatalogueColumns) {
        if (!column.field) {
            continue;
        }
        const int at = qstrcmp(column.name, "Supplier") == 0
                           ? layout.supplier
                           : layout.part[std::size_t(PartColumn(column.name))];
        if (at >= 0 && texts.at(at).size() > kMostFieldCharacters) {
            return QCoreApplication::translate(
                       "Catalogue", "%1 的值长 %2 个字符，窗口中填入它的输入框最多容纳 %3 个。")
                .arg(QLatin1String(column.name))
                .arg(texts.at(at).size())
                .arg(kMostFieldCharacters);
        }
    }
    return std::nullopt;
}

std::optional<ParsedRow> ReadPart(const CsvRow& row, const Layout& layout, qsizetype order,
                                  QStringList& errors) {
    if (row.fields.size() != layout.fieldCount) {
        errors.append(LineError(
            row.line, QCoreApplication::translate("Catalogue", "有 %1 个字段，标题行有 %2 个。")
                          .arg(row.fields.size())
                          .arg(layout.fieldCount)));
        return std::nullopt;
    }
    if (std::optional<QString> fault = NulFault(row)) {
        errors.append(*fault);
        return std::nullopt;
    }
    QStringList texts;
    for (const QByteArray& field : row.fields) {
        const std::optional<QString> text = Utf8(field);
        if (!text) {
            errors.append(LineError(
                row.line, QCoreApplication::translate("Catalogue", "不是 UTF-8 文本：%1。")
                              .arg(Quoted(field))));
            return std::nullopt;
        }
        texts.append(*text);
    }
    if (std::optional<QString> fault = OverlongFieldText(texts, layout)) {
        errors.append(LineError(row.line, *fault));
        return std::nullopt;
    }
    ParsedRow parsed;
    parsed.supplier = texts.at(layout.supplier);
    for (int c = 0; c < kColumnCount; ++c) {
        const int at = layout.part[std::size_t(c)];
        ColumnValue column = ValueOf(c, at < 0 ? nullptr : &texts.at(at), order);
        if (!column.fault.isEmpty()) {
            errors.append(LineError(row.line, column.fault));
            return std::nullopt;
        }
        parsed.values[std::size_t(c)] = std::move(column.value);
    }
    return parsed;
}

QString ScratchFault(const QString& reason) {
    return QCoreApplication::translate("Catalogue", "无法建立导入用的临时数据库：%1").arg(reason);
}

// One pass over the rows as they are read: each is checked, and written while the file has
// shown no fault; after the first fault the rest are only checked, so that one run names
// every bad line, and the temporary file is dropped.
class Import {
public:
    Import(const QString& csvFile, const QString& target, QStringList& errors)
        : m_csvFile(csvFile), m_writer(target), m_errors(errors) {}

    void take(CsvRow&& row) {
        if (!m_layout) {
            m_layout = ReadHeader(row, [this](const QString& error) { note(error); });
            if (std::optional<QString> fault = NulFault(row)) {
                note(*fault);
            }
            return;
        }
        ++m_order;
        if (m_layout->supplier < 0) {
            return;
        }
        QStringList found;
        std::optional<ParsedRow> part = ReadPart(row, *m_layout, m_order, found);
        for (const QString& error : found) {
            note(error);
        }
        if (part && m_layout->part[std::size_t(PartColumn("capid"))] >= 0) {
            const QVariant& capid = part->values[std::size_t(PartColumn("capid"))];
            if (const std::optional<qlonglong> earlier = m_scratch.earlierLine(capid, row.line)) {
                note(LineError(row.line, QCoreApplication::translate(
                                             "Catalogue", "capid %1 重复，第 %2 行已用过它。")
                                             .arg(Quoted(capid.toString().toUtf8()))
                                             .arg(*earlier)));
                return;
            }
        }
        if (part && m_errors.isEmpty()) {
            write(*part);
        }
    }

    bool sawHeader() const { return m_layout.has_value(); }

    void note(const QString& error) {
        // With an empty list, 130 calls leave 100 messages and a count of 30, which finish adds as
        // one last line.
        if (m_errors.size() < kMostListedErrors) {
            m_errors.append(error);
        } else {
            ++m_unlisted;
        }
    }

    // Listed whatever the count of errors before it: a fault that ends the import.
    void fail(const QString& error) { m_errors.append(error); }

    // Called once every row is in; the count of parts, or nothing when there was a fault.
    std::optional<qint64> finish() {
        if (m_unlisted > 0) {
            m_errors.append(
                QCoreApplication::translate("Catalogue", "另有 %1 处错误未列出。").arg(m_unlisted));
        }
        if (!m_errors.isEmpty()) {
            return std::nullopt;
        }
        // A file with a header and no rows gets here without a write; it becomes a catalogue of 0
        // parts.
        if (!m_begun && !begin()) {
            return std::nullopt;
        }
        if (QString fault = m_writer.finish(
                {QStringLiteral("CSV"), m_csvFile, QDateTime::currentDateTimeUtc()});
            !fault.isEmpty()) {
            m_errors.append(fault);
            return std::nullopt;
        }
        return m_parts;
    }

private:
    bool begin() {
        // Set before anything is tried, so a failed start is not tried again.
        m_begun = true;
        if (!m_scratch.fault().isEmpty()) {
            m_errors.append(ScratchFault(m_scratch.fault()));
            return false;
        }
        if (QString fault = m_writer.begin(); !fault.isEmpty()) {
            m_errors.append(fault);
            return false;
        }
        return true;
    }

    void write(ParsedRow& part) {
        if (!m_begun && !begin()) {
            return;
        }
        const std::optional<ImportScratch::SupplierId> supplier =
            m_scratch.supplierId(part.supplier);
        if (!supplier) {
            m_errors.append(ScratchFault(m_scratch.fault()));
            return;
        }
        // The supplier goes in ahead of its first part. Rows naming A, B and A again add two
        // suppliers and three parts.
        if (supplier->isNew) {
            // An empty name is a supplier without a name, shown as "N" like a NULL one.
            const QVariant name = part.supplier.isEmpty() ? QVariant() : QVariant(part.supplier);
            if (QString fault = m_writer.addSupplier(supplier->id, name); !fault.isEmpty()) {
                m_errors.append(fault);
                return;
            }
        }
        part.values[std::size_t(PartColumn("SupplierID"))] = supplier->id;
        if (QString fault = m_writer.addPart(part.values); !fault.isEmpty()) {
            m_errors.append(fault);
            return;
        }
        ++m_parts;
    }

    QString m_csvFile;
    LocalCatalogueWriter m_writer;
    // Belongs to the caller and must outlive this object.
    QStringList& m_errors;
    std::optional<Layout> m_layout;
    ImportScratch m_scratch;
    // Counts faulty rows too, unlike m_parts, which rises once the writer has taken a part.
    qsizetype m_order = 0;
    qint64 m_parts = 0;
    qint64 m_unlisted = 0;
    bool m_begun = false;
};

} // namespace

ImportOutcome ImportCatalogueCsv(const QString& csvFile, const QString& target) {
    QFile file(csvFile);
    if (!file.open(QIODevice::ReadOnly)) {
        ImportOutcome outcome;
        outcome.errors.append(QCoreApplication::translate("Catalogue", "无法读取 %1：%2")
                                  .arg(Excerpt(csvFile), file.errorString()));
        return outcome;
    }
    return ImportCatalogueCsv(file, csvFile, target);
}

ImportOutcome ImportCatalogueCsv(QIODevice& csv, const QString& csvName, const QString& target) {
    ImportOutcome outcome;
    if (csv.peek(3) == "\xEF\xBB\xBF") {
        csv.skip(3);
    }
    Import import(csvName, target, outcome.errors);
    const std::optional<CsvError> fault =
        ReadCsv(csv, [&](CsvRow&& row) { import.take(std::move(row)); });
    if (fault && fault->unreadable) {
        // Whatever the rows before it held, the file was not read to its end.
        import.fail(QCoreApplication::translate("Catalogue", "无法读取 %1：%2")
                        .arg(Excerpt(csvName), fault->reason));
    } else if (fault) {
        import.note(LineError(fault->line, fault->reason));
    } else if (!import.sawHeader()) {
        outcome.errors.append(QCoreApplication::translate("Catalogue", "%1 是空文件，没有标题行。")
                                  .arg(Excerpt(csvName)));
        return outcome;
    }
    if (const std::optional<qint64> parts = import.finish()) {
        outcome.parts = *parts;
    }
    return outcome;
}

} // namespace cap
