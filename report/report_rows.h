#pragma once
// The report's content as sections of caption, value and unit rows, in the order of the pages:
// what the pages lay out, and what a plain-text copy of the report gives. Every text is in
// the language in use.

#include "report/report_content.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace cap {

struct ReportRow {
    QString caption;
    QString value;
    QString unit;                   // empty for none
    QString note;                   // the minutes beside a time; empty for none
    QColor valueColour = Qt::black; // as a window colours a verdict
};

// Rows of texts under a header, each column a share of the page's width.
struct ReportTable {
    std::vector<QString> header;
    std::vector<double> widths; // adding up to 1 at most
    std::vector<bool> numeric;  // right-aligned columns
    std::vector<std::vector<QString>> rows;
};

struct ReportSection {
    QString pageTitle; // not empty: the section starts a page with this title
    QString heading;
    std::vector<ReportRow> rows;
    bool boxed = false; // framed and kept on one page, as a window's verdict box
    std::optional<ReportTable> table = std::nullopt; // shown instead of the rows
};

// The report's own title, below the application's title and contact line.
QString ReportTitle();

// The lines under the title: date and time, mode, unit (no unit of their own).
std::vector<ReportRow> HeadingRows(const ReportContent& content);

// Every section of the report, in the order of its pages: the window's values, then the
// selection window's, the hold-up and the life analysis's where there are ones.
std::vector<ReportSection> ReportSections(const ReportContent& content);

// The first pages' sections: the window's values and the part chosen.
std::vector<ReportSection> SelectionSections(const ReportContent& content);

// The hold-up analysis's sections: its inputs and the groups of its result table, each value
// as its window shows it.
std::vector<ReportSection> HoldupSections(const ReportHoldup& holdup);

// The life analysis's sections: the mission profile with each row's cell temperature and
// life, then the combined results and the verdict.
std::vector<ReportSection> LifeSections(const ReportLife& life);

// The part page's address as a reader reads it: escapes decoded where they stand for text
// (a model's Chinese name), blanks kept as %20.
QString ReadableAddress(const QString& address);

} // namespace cap
