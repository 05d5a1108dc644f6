#include "report/report_layout.h"

#include "report/report_holdup_page.h"
#include "report/report_rows.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

namespace cap {

namespace {

// Every Chinese text comes here marked with QT_TRANSLATE_NOOP("Report", …), which is what
// lupdate sees; units and "ESR" come unmarked and stay as they are.
QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString Cell(const QString& text, const char* attributes = "") {
    // Centred in the row: a Chinese caption is taller than the digits beside it.
    return QStringLiteral("<td valign=\"middle\" %1>%2</td>")
        .arg(QLatin1String(attributes), Escaped(text));
}

QString SectionHtml(const ReportSection& section) {
    QString html = QStringLiteral("<h3>%1</h3><table cellpadding=\"3\" width=\"100%\">")
                       .arg(Escaped(section.heading));
    for (const ReportRow& row : section.rows) {
        html += QStringLiteral("<tr>") + Cell(row.caption, "width=\"40%\"") +
                Cell(row.value, "width=\"25%\" align=\"right\"") + Cell(row.unit, "width=\"10%\"") +
                Cell(row.note) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString PartHtml(const ReportPart& part) {
    const ReportSection section = PartSection(part);
    QString html = QStringLiteral("<h3>%1</h3><table cellpadding=\"3\" width=\"100%\">")
                       .arg(Escaped(section.heading));
    for (const ReportRow& row : section.rows) {
        html += QStringLiteral("<tr>") + Cell(row.caption, "width=\"20%\"") + Cell(row.value) +
                QStringLiteral("</tr>");
    }
    // Below the table, unbroken and a little smaller, so that the address copies out of the
    // file in one piece.
    const ReportRow address = PartAddressRow(part);
    return html + QStringLiteral("</table><p>%1&nbsp;&nbsp;<span style=\"white-space: nowrap; "
                                 "font-size: 8pt\">%2</span></p>")
                      .arg(Escaped(address.caption), Escaped(address.value));
}

// A caption and its value on one line of the heading, with the language's own colon.
QString HeadingLine(const ReportRow& row) {
    return Escaped(Tr(QT_TRANSLATE_NOOP("Report", "%1：%2")).arg(row.caption, row.value));
}

QString Heading(const ReportContent& content) {
    QString html = QStringLiteral("<h1>%1</h1>").arg(Escaped(content.appTitle));
    if (!content.contactText.isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(Escaped(content.contactText));
    }
    html += QStringLiteral("<h2>%1</h2>").arg(Escaped(ReportTitle()));
    QStringList lines;
    for (const ReportRow& row : HeadingRows(content)) {
        lines.append(HeadingLine(row));
    }
    return html + QStringLiteral("<p>%1</p>").arg(lines.join(QStringLiteral("<br>")));
}

QString FirstPageHtml(const ReportContent& content) {
    QString html = Heading(content);
    for (const ReportSection& section : FirstPageSections(content)) {
        html += SectionHtml(section);
    }
    if (content.part) {
        html += PartHtml(*content.part);
    }
    return html;
}

void PaintFirstPage(QPainter& painter, QPagedPaintDevice& device, const ReportContent& content) {
    QTextDocument document;
    // Laid out for the device itself, so that point sizes and the page agree with it.
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(ReportFont(10));
    document.setDocumentMargin(0);
    document.setHtml(FirstPageHtml(content));
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    document.setPageSize(page.size());
    document.drawContents(&painter, QRectF(QPointF(0, 0), page.size()));
}

} // namespace

QFont ReportFont(int pointSize) {
    QFont font;
    // Latin text and digits from a Latin face, the Chinese from the first CJK face the system
    // has; both are embedded. Noto's CJK faces shape digits next to Latin letters into glyphs
    // that the PDF's text map cannot name, and their text would not copy out of the file.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Source Han Sans SC"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("PingFang SC"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSize(pointSize);
    return font;
}

bool PaintReport(QPagedPaintDevice& device, const ReportContent& content) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    PaintFirstPage(painter, device, content);
    if (content.holdup) {
        device.newPage();
        PaintHoldupPage(painter, device.pageLayout().paintRectPixels(device.logicalDpiX()).size(),
                        *content.holdup);
    }
    return painter.end();
}

} // namespace cap
