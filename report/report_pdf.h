#pragma once
// The report as a PDF file. It is written beside the target under a temporary name and
// renamed over it once complete, so a failed write leaves neither a half file nor a changed
// old one.

#include "report/report_content.h"

#include <QString>

namespace cap {

struct PdfOutcome {
    bool written = false;
    QString reason; // why not, where not written
};

PdfOutcome WriteReportPdf(const ReportContent& content, const QString& path);

} // namespace cap
