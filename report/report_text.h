#pragma once
// The report's content as plain text, for the clipboard: the titles on lines of their own,
// each section's heading, then one row a line as caption, value and unit separated by tabs
// (a fourth field where the report shows the minutes beside a time). A spreadsheet takes
// it as columns.

#include "report/report_content.h"

#include <QStringList>

namespace cap {

QString ReportPlainText(const ReportContent& content);

// One line of such text: the fields separated by tabs, a tab or line break inside a field
// turned into a space, the line ended.
QString PlainLine(const QStringList& fields);

} // namespace cap
