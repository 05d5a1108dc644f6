#include "catalogue/csv_import.h"

#include "catalogue/csv_rows.h"
#include "catalogue/local_catalogue_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <optional>

namespace cap {

namespace {

constexpr int kColumnCount = int(kLocalPartColumns.size());

// Where each catalogue column sits in the CSV, -1 where the file lacks it.
struct Layout {
    std::array<int, kColumnCount> part{};
    int supplier = -1;
    qsizetype fieldCount = 0;
};

int PartColumn(const char* name) {
    for (int i = 0; i < kColumnCount; ++i) {
        if (qstrcmp(kLocalPartColumns[std::size_t(i)], name) == 0) {
            return i;
        }
    }
    return -1;
}

std::optional<QString> Utf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

QString LineError(qsizetype line, const QString& reason) {
    return QCoreApplication::translate("Catalogue", "第 %1 行：%2").arg(line).arg(reason);
}

// The header's names, each a known column once; the four that every lookup needs.
Layout ReadHeader(const CsvRow& header, QStringList& errors) {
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
            errors.append(
                LineError(header.line,
                          QCoreApplication::translate("Catalogue", "未知的列名“%1”。").arg(name)));
        } else if (*slot >= 0) {
            errors.append(LineError(
                header.line, QCoreApplication::translate("Catalogue", "列名“%1”重复。").arg(name)));
        } else {
            *slot = int(i);
        }
    }
    for (const char* needed : {"cap", "RatedVoltage", "danwei"}) {
        if (layout.part[std::size_t(PartColumn(needed))] < 0) {
            errors.append(
                LineError(header.line, QCoreApplication::translate("Catalogue", "缺少列 %1。")
                                           .arg(QLatin1String(needed))));
        }
    }
    if (layout.supplier < 0) {
        errors.append(
            LineError(header.line, QCoreApplication::translate("Catalogue", "缺少列 Supplier。")));
    }
    return layout;
}

bool StoredAsNumber(int column) {
    const char* name = kLocalPartColumns[std::size_t(column)];
    return qstrcmp(name, "io") == 0 || qstrcmp(name, "to") == 0 || qstrcmp(name, "lo") == 0 ||
           qstrcmp(name, "capid") == 0;
}

// A whole number as an integer, another number as a double, else the text.
QVariant NumberOrText(const QString& text) {
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok) {
        return whole;
    }
    const double number = text.toDouble(&ok);
    return ok ? QVariant(number) : QVariant(text);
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

std::optional<ParsedRow> ReadPart(const CsvRow& row, const Layout& layout, qsizetype order,
                                  QStringList& errors) {
    if (row.fields.size() != layout.fieldCount) {
        errors.append(LineError(
            row.line, QCoreApplication::translate("Catalogue", "有 %1 个字段，标题行有 %2 个。")
                          .arg(row.fields.size())
                          .arg(layout.fieldCount)));
        return std::nullopt;
    }
    QStringList texts;
    for (const QByteArray& field : row.fields) {
        const std::optional<QString> text = Utf8(field);
        if (!text) {
            errors.append(
                LineError(row.line, QCoreApplication::translate("Catalogue", "不是 UTF-8 文本。")));
            return std::nullopt;
        }
        texts.append(*text);
    }
    ParsedRow parsed;
    parsed.supplier = texts.at(layout.supplier);
    for (int c = 0; c < kColumnCount; ++c) {
        const int at = layout.part[std::size_t(c)];
        const QString name = QLatin1String(kLocalPartColumns[std::size_t(c)]);
        QVariant& value = parsed.values[std::size_t(c)];
        if (name == QLatin1String("checked")) {
            const std::optional<QVariant> approval =
                at < 0 ? std::optional<QVariant>(1) : Approval(texts.at(at));
            if (!approval) {
                errors.append(LineError(
                    row.line,
                    QCoreApplication::translate("Catalogue", "checked 须为 1 或 0，而不是“%1”。")
                        .arg(texts.at(at))));
                return std::nullopt;
            }
            value = *approval;
        } else if (name == QLatin1String("vipclass")) {
            if (at < 0) {
                value = order;
            } else {
                bool ok = false;
                const double rank = texts.at(at).trimmed().toDouble(&ok);
                if (!ok) {
                    errors.append(LineError(
                        row.line,
                        QCoreApplication::translate("Catalogue", "vipclass 须为数，而不是“%1”。")
                            .arg(texts.at(at))));
                    return std::nullopt;
                }
                value = rank;
            }
        } else if (at < 0) {
            value = name == QLatin1String("capid") ? QVariant(order) : QVariant();
        } else {
            value = StoredAsNumber(c) ? NumberOrText(texts.at(at)) : QVariant(texts.at(at));
        }
    }
    return parsed;
}

QString Write(const QList<ParsedRow>& parts, const QString& csvFile, const QString& target) {
    LocalCatalogueWriter writer(target);
    if (QString fault = writer.begin(); !fault.isEmpty()) {
        return fault;
    }
    QHash<QString, qlonglong> supplierIds;
    const int supplierIdColumn = PartColumn("SupplierID");
    for (ParsedRow part : parts) {
        auto found = supplierIds.constFind(part.supplier);
        if (found == supplierIds.constEnd()) {
            found = supplierIds.insert(part.supplier, supplierIds.size() + 1);
            // An empty name is a supplier without a name, shown as "N" like a NULL one.
            const QVariant name = part.supplier.isEmpty() ? QVariant() : QVariant(part.supplier);
            if (QString fault = writer.addSupplier(*found, name); !fault.isEmpty()) {
                return fault;
            }
        }
        part.values[std::size_t(supplierIdColumn)] = *found;
        if (QString fault = writer.addPart(part.values); !fault.isEmpty()) {
            return fault;
        }
    }
    return writer.finish({QStringLiteral("CSV"), csvFile, QDateTime::currentDateTimeUtc()});
}

} // namespace

ImportOutcome ImportCatalogueCsv(const QString& csvFile, const QString& target) {
    ImportOutcome outcome;
    QFile file(csvFile);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.errors.append(QCoreApplication::translate("Catalogue", "无法读取 %1：%2")
                                  .arg(csvFile, file.errorString()));
        return outcome;
    }
    QByteArray data = file.readAll();
    if (data.startsWith("\xEF\xBB\xBF")) {
        data.remove(0, 3);
    }
    const CsvContent csv = ReadCsv(data);
    if (csv.rows.isEmpty() && !csv.error) {
        outcome.errors.append(
            QCoreApplication::translate("Catalogue", "%1 是空文件，没有标题行。").arg(csvFile));
        return outcome;
    }
    QList<ParsedRow> parts;
    if (!csv.rows.isEmpty()) {
        const Layout layout = ReadHeader(csv.rows.first(), outcome.errors);
        // Every row is read, so that one run names every bad line.
        for (qsizetype i = 1; i < csv.rows.size() && layout.supplier >= 0; ++i) {
            if (std::optional<ParsedRow> part =
                    ReadPart(csv.rows.at(i), layout, i, outcome.errors)) {
                parts.append(std::move(*part));
            }
        }
    }
    if (csv.error) {
        outcome.errors.append(LineError(csv.error->line, csv.error->reason));
    }
    if (!outcome.errors.isEmpty()) {
        return outcome;
    }
    if (QString fault = Write(parts, csvFile, target); !fault.isEmpty()) {
        outcome.errors.append(fault);
        return outcome;
    }
    outcome.parts = parts.size();
    return outcome;
}

} // namespace cap
