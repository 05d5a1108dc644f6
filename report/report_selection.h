#pragma once
// The selection window's state for its page of the report, as the window shows it: the
// requirement's inputs, the first rows of its table and the row chosen from it.

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace cap {

// A column of the selection's table: its key (the command line's column name) and caption.
struct ReportSelectionColumn {
    std::string key;
    QString caption;
};

// An input as its field shows it.
struct ReportSelectionInput {
    QString caption;
    QString value;
    QString unit;
};

// The table's rows that the page shows.
inline constexpr std::size_t kReportSelectionRows = 10;

struct ReportSelection {
    std::vector<ReportSelectionInput> inputs;
    QString status; // the count of parts listed, or why the inputs give no requirement
    std::vector<ReportSelectionColumn> columns;
    std::vector<std::vector<QString>> rows;     // the table's first rows, a text per column
    std::optional<std::vector<QString>> chosen; // the row taken into the main window
};

} // namespace cap
