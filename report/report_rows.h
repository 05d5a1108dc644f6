#pragma once
// The report's content as rows of caption, value and unit, grouped in sections under their
// headings, in the language in use: what the pages lay out and what the plain text of the
// results copies, from one table.

#include "report/report_content.h"

#include <QString>

#include <vector>

namespace cap {

struct ReportRow {
    QString caption;
    QString value;
    QString unit;
    QString note; // the minutes beside a time, as the window's red labels show them
};

struct ReportSection {
    QString heading;
    std::vector<ReportRow> rows;
};

// The report's own title, below the application's title and contact line.
QString ReportTitle();

// The lines under the title: date and time, mode, unit.
std::vector<ReportRow> HeadingRows(const ReportContent& content);

// The first page's tables: the cell, the module totals (module mode), the conditions, the
// composition (module mode) and the results.
std::vector<ReportSection> FirstPageSections(const ReportContent& content);

// The part chosen from the catalogue: model, supplier and id, then the page's address.
ReportSection PartSection(const ReportPart& part);
ReportRow PartAddressRow(const ReportPart& part);

} // namespace cap
