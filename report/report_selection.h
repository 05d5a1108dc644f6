#pragma once
// The selection window's state for its page of the report, as the window shows it: the
// requirement's inputs, the first rows of its table and the row chosen from it.

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace cap {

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
    // The table's first rows and the row taken into the main window, a text per column of
    // SelectionWindowColumns(), in its order.
    std::vector<std::vector<QString>> rows;
    std::optional<std::vector<QString>> chosen;
};

} // namespace cap
