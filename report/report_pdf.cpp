#include "report/report_pdf.h"

#include "report/report_layout.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

namespace cap {

PdfOutcome WriteReportPdf(const ReportContent& content, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, file.errorString()};
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("capcalc"));
        writer.setTitle(content.appTitle);
        if (!PaintReport(writer, content)) {
            file.cancelWriting();
            return {false, QCoreApplication::translate("Report", "无法生成 PDF 页面")};
        }
    }
    if (!file.commit()) {
        return {false, file.errorString()};
    }
    return {true, {}};
}

} // namespace cap
