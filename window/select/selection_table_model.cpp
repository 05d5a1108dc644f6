/*
 * Presents the ranked rows of a selection as a flat table whose columns are described elsewhere by
 * a list of SelectionColumn records. Cells take their value from the column's function, as a
 * variant whose type decides the text, the tooltip and the sorting. Two copies of the rows are
 * held: m_ranked in the engine's order and m_rows in the order shown. Rows refer to parts by
 * index, so rows and parts have to be replaced together, as setOutcome does.
 */
#include "window/select/selection_table_model.h"

#include "engine/selection_results.h"
#include "presentation/holdup_words.h"
#include "presentation/number_string.h"
#include "presentation/selection_words.h"

#include <QCoreApplication>

#include <algorithm>

namespace cap {

namespace {

// The column must lie within the window's columns; the index is not checked.
const SelectionColumn& WindowColumn(int column) {
    return *SelectionWindowColumns()[std::size_t(column)];
}

// How the end-of-life discharge ended, in a word; the whole sentence is the tooltip.
QString EndWord(HoldupEnd end) {
    switch (end) {
    case HoldupEnd::Voltage:
        return QCoreApplication::translate("FormSelect", "截止电压");
    case HoldupEnd::Power:
        return QCoreApplication::translate("FormSelect", "最大功率");
    case HoldupEnd::Current:
        return QCoreApplication::translate("FormSelect", "限流");
    case HoldupEnd::None:
        break;
    }
    return QCoreApplication::translate("FormSelect", "无法带载");
}

QString ShownText(const SelectionValue& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        // A string_view need not end in a zero, so its length is passed along.
        return QString::fromUtf8(text->data(), qsizetype(text->size()));
    }
    if (const auto* count = std::get_if<std::int64_t>(&value)) {
        return QString::number(*count);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return NumberString(*number, kResultFormat);
    }
    if (const auto* end = std::get_if<HoldupEnd>(&value)) {
        return EndWord(*end);
    }
    // An unknown value shows as an empty cell.
    return {};
}

// A sort key over values of one column: numbers by size, texts by their characters, an
// unknown value after every known one whichever the direction.
bool Before(const SelectionValue& a, const SelectionValue& b, Qt::SortOrder order) {
    const bool aKnown = !std::holds_alternative<std::monostate>(a);
    const bool bKnown = !std::holds_alternative<std::monostate>(b);
    // Decided before the direction is looked at, so a known 5 stands before an unknown value in
    // descending order as well.
    if (aKnown != bKnown) {
        return aKnown;
    }
    // An id or a capacitance text that is a number sorts by its value: 999 before 1001.
    const auto* aText = std::get_if<std::string_view>(&a);
    const auto* bText = std::get_if<std::string_view>(&b);
    if (aText && bText) {
        const std::optional<double> aNumber = WhollyNumber(*aText);
        const std::optional<double> bNumber = WhollyNumber(*bText);
        // If just one of the two is a number, as with 999 and 10A, both are compared as texts.
        if (aNumber && bNumber) {
            return order == Qt::AscendingOrder ? *aNumber < *bNumber : *bNumber < *aNumber;
        }
    }
    // Descending swaps the operands and does not negate the result: equal values then come before
    // each other in neither direction, which a sort needs. Variants of different types compare by
    // the place of their type in the variant.
    return order == Qt::AscendingOrder ? a < b : b < a;
}

} // namespace

SelectionTableModel::SelectionTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SelectionTableModel::setOutcome(const SelectionOutcome& outcome) {
    beginResetModel();
    m_parts = outcome.parts;
    m_ranked = outcome.result.rows;
    // The user's column and direction outlast the outcome, so new results appear in the sorting
    // already chosen.
    sortRows();
    endResetModel();
}

void SelectionTableModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // In an empty table the last row would be -1, which makes no valid index. The change names no
    // roles, so views refresh them all, tooltips included.
    if (!m_rows.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

int SelectionTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SelectionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(SelectionWindowColumns().size());
}

QVariant SelectionTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const SelectionColumn& column = WindowColumn(index.column());
    const SelectionRow& shown = row(index.row());
    const SelectionValue value = column.value(shown, part(index.row()));
    // Two numbers share this cell, 7 in series and 2 parallel showing as 7 × 2, while sorting
    // still goes by the column's single value.
    if (role == Qt::DisplayRole && column.kind == SelectionColumnKind::SeriesParallel) {
        return QStringLiteral("%1 × %2").arg(shown.series).arg(shown.parallel);
    }
    if (role == Qt::DisplayRole) {
        return ShownText(value);
    }
    if (role == Qt::ToolTipRole) {
        const auto* end = std::get_if<HoldupEnd>(&value);
        // Columns that hold no HoldupEnd return an empty variant, and so show no tooltip.
        return end ? QVariant(EndWords(*end)) : QVariant();
    }
    if (role == Qt::TextAlignmentRole) {
        const bool text = column.kind == SelectionColumnKind::Text ||
                          column.kind == SelectionColumnKind::End ||
                          column.kind == SelectionColumnKind::SeriesParallel;
        return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    }
    return {};
}

QVariant SelectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Numbers the rows from 1 as they are shown, so after a sort the number is not the rank.
        return section + 1;
    }
    return SelectionCaption(WindowColumn(section));
}

void SelectionTableModel::sort(int column, Qt::SortOrder order) {
    // A column of -1 passes this test on purpose of sortRows(), which then leaves the rows in the
    // engine's order.
    if (column >= columnCount()) {
        return;
    }
    m_sortColumn = column;
    m_sortOrder = order;
    // A reset drops the views' selection and current cell, so a selected row has to be chosen
    // again after a sort.
    beginResetModel();
    sortRows();
    endResetModel();
}

void SelectionTableModel::sortRows() {
    // Starts from the rank each time and not from the last sorting; otherwise ties would keep the
    // order of whichever column was sorted before.
    m_rows = m_ranked;
    if (m_sortColumn < 0) {
        return;
    }
    const SelectionColumn& column = WindowColumn(m_sortColumn);
    const std::vector<CataloguePart>& parts = *m_parts;
    // Stable: rows of one value keep the rank's order.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](const SelectionRow& a, const SelectionRow& b) {
                         return Before(column.value(a, parts[a.part]),
                                       column.value(b, parts[b.part]), m_sortOrder);
                     });
}

} // namespace cap
