/*
 * Turns the state of the selection window into report sections: the requirement's inputs, the
 * status text, a table of the first rows and the row chosen. The stored rows hold bare texts, so
 * the table and the chosen row both take their captions from SelectionWindowColumns() and match
 * them to the texts by index; a change to that order must reach the stored texts too. Only the
 * first section carries a page title, which makes it start a page.
 */
#include "report/report_select_page.h"

#include "presentation/selection_words.h"

#include <QCoreApplication>

#include <span>

namespace cap {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

ReportSection RequirementSection(const ReportSelection& s) {
    ReportSection section{
        Tr(QT_TRANSLATE_NOOP("Report", "选型")), Tr(QT_TRANSLATE_NOOP("Report", "要求")), {}};
    for (const ReportSelectionInput& input : s.inputs) {
        section.rows.push_back({input.caption, input.value, input.unit, {}});
    }
    return section;
}

// The count of the parts listed, as the window's status line says it: each of its lines on
// a row of its own, the caption on the first.
ReportSection StatusSection(const ReportSelection& s) {
    ReportSection section{{}, Tr(QT_TRANSLATE_NOOP("Report", "满足要求的型号")), {}};
    QString caption = Tr(QT_TRANSLATE_NOOP("Report", "结果"));
    // A status "a\nb" gives the rows (结果, a) and (blank, b); an empty status still gives one row,
    // with the caption and no value.
    for (const QString& line : s.status.split(QLatin1Char('\n'))) {
        section.rows.push_back({caption, line, {}, {}});
        caption.clear();
    }
    return section;
}

// The table's first rows in the columns that fit across the page, in the window's order.
ReportTable PageTable(const ReportSelection& s) {
    const std::span<const SelectionColumn* const> columns = SelectionWindowColumns();
    ReportTable table;
    std::vector<std::size_t> shown;
    // Keeps the window index of each column that has a page width: widths 0.3, 0 and 0.2 give {0,
    // 2}, so the page's second column takes text 2 of a row.
    for (std::size_t at = 0; at < columns.size(); ++at) {
        if (columns[at]->pageWidth > 0) {
            shown.push_back(at);
            table.header.push_back(SelectionCaption(*columns[at]));
            table.widths.push_back(columns[at]->pageWidth);
            table.numeric.push_back(columns[at]->kind != SelectionColumnKind::Text);
        }
    }
    for (std::size_t r = 0; r < s.rows.size() && r < kReportSelectionRows; ++r) {
        std::vector<QString> texts;
        for (const std::size_t at : shown) {
            // A row with too few texts gets blank cells, which keeps its later cells under their
            // own headers.
            texts.push_back(at < s.rows[r].size() ? s.rows[r][at] : QString());
        }
        table.rows.push_back(std::move(texts));
    }
    return table;
}

// Every column of the row chosen, one a line.
ReportSection ChosenSection(const ReportSelection& s) {
    ReportSection section{{}, Tr(QT_TRANSLATE_NOOP("Report", "选定的型号")), {}};
    if (!s.chosen) {
        section.rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "型号")),
                                Tr(QT_TRANSLATE_NOOP("Report", "未选择")),
                                {},
                                {}});
        return section;
    }
    const std::span<const SelectionColumn* const> columns = SelectionWindowColumns();
    // Stops at the shorter list, so a column without a text gets no row. Columns too wide for the
    // page's table are listed here as well.
    for (std::size_t i = 0; i < columns.size() && i < s.chosen->size(); ++i) {
        section.rows.push_back({SelectionCaption(*columns[i]), (*s.chosen)[i], {}, {}});
    }
    return section;
}

} // namespace

std::vector<ReportSection> SelectSections(const ReportSelection& selection) {
    std::vector<ReportSection> sections{RequirementSection(selection), StatusSection(selection)};
    // Without rows the table is left out altogether, header included.
    if (!selection.rows.empty()) {
        ReportSection table;
        table.table = PageTable(selection);
        sections.push_back(std::move(table));
    }
    sections.push_back(ChosenSection(selection));
    return sections;
}

} // namespace cap
