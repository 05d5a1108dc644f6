/*
 * Writes the report as tab-separated lines, from the same heading rows and sections that
 * report_rows gives. Every line goes through PlainLine, which cleans each field before joining, so
 * the only tabs and line breaks in the result are the separators themselves.
 */
#include "report/report_text.h"

#include "report/report_rows.h"

#include <span>

namespace cap {

namespace {

// A tab or line break inside a text would split its row; a space keeps the row whole.
QString OneField(QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // The pair goes before the single characters; the other way round, one Windows line break
    // would become two spaces.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

QString PlainRows(std::span<const ReportRow> rows) {
    QString text;
    for (const ReportRow& row : rows) {
        // An empty unit still takes up its field, so that a note is always the fourth.
        QStringList fields = {row.caption, row.value, row.unit};
        if (!row.note.isEmpty()) {
            fields.append(row.note);
        }
        text += PlainLine(fields);
    }
    return text;
}

QString PlainTable(const ReportTable& table) {
    QString text;
    for (const std::vector<QString>& row : table.rows) {
        text += PlainLine(QStringList(row.begin(), row.end()));
    }
    return PlainLine(QStringList(table.header.begin(), table.header.end())) + text;
}

QString PlainSection(const ReportSection& section) {
    QString text = section.heading.isEmpty() ? QString() : PlainLine({section.heading});
    // A section with a table gives its table alone; its rows are not written.
    return text + (section.table ? PlainTable(*section.table) : PlainRows(section.rows));
}

} // namespace

QString PlainLine(const QStringList& fields) {
    QStringList oneLine;
    for (const QString& field : fields) {
        oneLine.append(OneField(field));
    }
    return oneLine.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

QString ReportPlainText(const ReportContent& content) {
    QStringList titles = {content.appTitle, content.contactText, ReportTitle()};
    // An empty application title or contact line would otherwise leave a blank line at the top.
    titles.removeAll(QString());
    QString text;
    for (const QString& title : titles) {
        text += PlainLine({title});
    }
    text += PlainRows(HeadingRows(content));
    for (const ReportSection& section : ReportSections(content)) {
        if (!section.pageTitle.isEmpty()) {
            text += PlainLine({section.pageTitle});
        }
        text += PlainSection(section);
    }
    return text;
}

} // namespace cap
