#pragma once
// The report's pages on any paged device (a PDF writer or a printer), A4: the first from a
// QTextDocument, the hold-up analysis's page drawn with QPainter, its chart as vector lines.

#include "report/report_content.h"

class QFont;
class QPagedPaintDevice;

namespace cap {

// Sets A4 on the device and paints every page; false where the device cannot be painted on.
bool PaintReport(QPagedPaintDevice& device, const ReportContent& content);

// The report's font at the given point size: a CJK face, embedded in the PDF.
QFont ReportFont(int pointSize);

} // namespace cap
