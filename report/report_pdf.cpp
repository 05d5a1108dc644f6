/*
 * Paints the report into a PDF held in memory, rewrites its text maps and hands the bytes to a
 * QSaveFile, whose commit comes last. A step that fails returns early with the reason.
 */
#include "report/report_pdf.h"

#include "report/pdf_text_map.h"
#include "report/report_faces.h"
#include "report/report_layout.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

namespace cap {

namespace {

// Built on the first call and kept, so later reports in the same run do not build the map again.
const std::map<char16_t, char16_t>& ReportRadicals() {
    static const std::map<char16_t, char16_t> radicals = RadicalIdeographs(ReportFont(10));
    return radicals;
}

const QStringList& ReportRadicalFaces() {
    static const QStringList names = RadicalFaceNames();
    return names;
}

} // namespace

PdfOutcome WriteReportPdf(const ReportContent& content, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, file.errorString()};
    }
    // Painted in memory first: the text maps are rewritten before the file gets the bytes.
    QByteArray pdf;
    {
        // The block ends the writer and the buffer before the bytes in pdf are read below.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("capcalc"));
        writer.setTitle(content.appTitle);
        if (!PaintReport(writer, content)) {
            file.cancelWriting();
            return {false, QCoreApplication::translate("Report", "无法生成 PDF 页面")};
        }
    }
    const QByteArray written = WithIdeographTextMaps(pdf, ReportRadicals(), ReportRadicalFaces());
    // A short write counts as a failure, and commit is then not tried.
    if (file.write(written) != written.size() || !file.commit()) {
        return {false, file.errorString()};
    }
    return {true, {}};
}

} // namespace cap
