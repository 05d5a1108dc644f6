#include "window/select/selection_table_model.h"

#include "engine/selection_columns.h"
#include "presentation/holdup_words.h"
#include "presentation/number_string.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace cap {

namespace {

struct Caption {
    std::string_view key;
    const char* source;
};

constexpr std::array<Caption, 24> kCaptions = {{
    {"capid", QT_TRANSLATE_NOOP("FormSelect", "编号")},
    {"model", QT_TRANSLATE_NOOP("FormSelect", "型号")},
    {"supplier", QT_TRANSLATE_NOOP("FormSelect", "供应商")},
    {"cap", QT_TRANSLATE_NOOP("FormSelect", "容量")},
    {"unit", QT_TRANSLATE_NOOP("FormSelect", "单位")},
    {"rated_V", QT_TRANSLATE_NOOP("FormSelect", "额定电压 V")},
    {"esr_ohm", QT_TRANSLATE_NOOP("FormSelect", "单体 ESR Ω")},
    {"series_parallel", QT_TRANSLATE_NOOP("FormSelect", "串×并")},
    {"series", QT_TRANSLATE_NOOP("FormSelect", "串联数")},
    {"parallel", QT_TRANSLATE_NOOP("FormSelect", "并联数")},
    {"cells", QT_TRANSLATE_NOOP("FormSelect", "单体总数")},
    {"capacitance_F", QT_TRANSLATE_NOOP("FormSelect", "电容组容量 F")},
    {"bank_esr_ohm", QT_TRANSLATE_NOOP("FormSelect", "电容组 ESR Ω")},
    {"holdup_s", QT_TRANSLATE_NOOP("FormSelect", "备电时间 s")},
    {"holdup_eol_s", QT_TRANSLATE_NOOP("FormSelect", "寿命末期备电时间 s")},
    {"end_eol", QT_TRANSLATE_NOOP("FormSelect", "寿命末期结束原因")},
    {"margin_pct", QT_TRANSLATE_NOOP("FormSelect", "裕量 %")},
    {"stored_J", QT_TRANSLATE_NOOP("FormSelect", "储能 J")},
    {"volume_L", QT_TRANSLATE_NOOP("FormSelect", "体积 L")},
    {"life_h", QT_TRANSLATE_NOOP("FormSelect", "寿命 h")},
    {"cell_worst_V", QT_TRANSLATE_NOOP("FormSelect", "最高单体电压 V")},
    {"holdup_cold_eol_s", QT_TRANSLATE_NOOP("FormSelect", "低温寿命末期备电时间 s")},
    {"min_terminal_V_eol", QT_TRANSLATE_NOOP("FormSelect", "寿命末期最低端电压 V")},
    {"rms_current_A", QT_TRANSLATE_NOOP("FormSelect", "单体有效值电流 A")},
}};

// The window's own column: the bank's cells in series and strings, as "6 × 2"; it sorts by
// the number of cells, the rank's first criterion.
constexpr std::string_view kSeriesParallel = "series_parallel";

SelectionValue CellsOf(const SelectionRow& row, const CataloguePart& /*part*/) {
    return row.cells;
}

// The results a choice turns on first after the model, then the part's data and the rest
// of the bank; a column the table of columns gains later comes last.
std::vector<SelectionColumn> MakeWindowColumns() {
    constexpr std::array<std::string_view, 18> kOrder = {
        "model",    "series_parallel", "holdup_eol_s",  "margin_pct",   "life_h",
        "volume_L", "supplier",        "cap",           "unit",         "rated_V",
        "esr_ohm",  "cells",           "capacitance_F", "bank_esr_ohm", "holdup_s",
        "end_eol",  "stored_J",        "capid"};
    std::vector<SelectionColumn> columns;
    for (const std::string_view key : kOrder) {
        if (key == kSeriesParallel) {
            columns.push_back({kSeriesParallel, &CellsOf});
        }
        for (const SelectionColumn& column : SelectionColumns()) {
            if (column.key == key) {
                columns.push_back(column);
            }
        }
    }
    // Series and parallel are in series_parallel.
    constexpr std::array<std::string_view, 2> kNotShown = {"series", "parallel"};
    for (const SelectionColumn& column : SelectionColumns()) {
        const bool shown = std::find(kOrder.begin(), kOrder.end(), column.key) != kOrder.end();
        const bool left =
            std::find(kNotShown.begin(), kNotShown.end(), column.key) != kNotShown.end();
        if (!shown && !left) {
            columns.push_back(column);
        }
    }
    return columns;
}

const std::vector<SelectionColumn>& WindowColumns() {
    static const std::vector<SelectionColumn> columns = MakeWindowColumns();
    return columns;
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
    return {};
}

// A sort key over values of one column: numbers by size, texts by their characters, an
// unknown value after every known one whichever the direction.
bool Before(const SelectionValue& a, const SelectionValue& b, Qt::SortOrder order) {
    const bool aKnown = !std::holds_alternative<std::monostate>(a);
    const bool bKnown = !std::holds_alternative<std::monostate>(b);
    if (aKnown != bKnown) {
        return aKnown;
    }
    // An id or a capacitance text that is a number sorts by its value: 999 before 1001.
    const auto* aText = std::get_if<std::string_view>(&a);
    const auto* bText = std::get_if<std::string_view>(&b);
    if (aText && bText) {
        const std::optional<double> aNumber = WhollyNumber(*aText);
        const std::optional<double> bNumber = WhollyNumber(*bText);
        if (aNumber && bNumber) {
            return order == Qt::AscendingOrder ? *aNumber < *bNumber : *bNumber < *aNumber;
        }
    }
    return order == Qt::AscendingOrder ? a < b : b < a;
}

} // namespace

QString SelectionCaption(std::string_view key) {
    for (const Caption& caption : kCaptions) {
        if (caption.key == key) {
            return QCoreApplication::translate("FormSelect", caption.source);
        }
    }
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

SelectionTableModel::SelectionTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SelectionTableModel::setOutcome(const SelectionOutcome& outcome) {
    beginResetModel();
    m_parts = outcome.parts;
    m_ranked = outcome.result.rows;
    sortRows();
    endResetModel();
}

void SelectionTableModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (!m_rows.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

int SelectionTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

std::string_view SelectionTableModel::key(int column) const {
    return WindowColumns().at(std::size_t(column)).key;
}

int SelectionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(WindowColumns().size());
}

QVariant SelectionTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const SelectionColumn& column = WindowColumns()[std::size_t(index.column())];
    const SelectionRow& shown = row(index.row());
    const SelectionValue value = column.value(shown, part(index.row()));
    if (role == Qt::DisplayRole && column.key == kSeriesParallel) {
        return QStringLiteral("%1 × %2").arg(shown.series).arg(shown.parallel);
    }
    if (role == Qt::DisplayRole) {
        return ShownText(value);
    }
    if (role == Qt::ToolTipRole) {
        const auto* end = std::get_if<HoldupEnd>(&value);
        return end ? QVariant(EndWords(*end)) : QVariant();
    }
    if (role == Qt::TextAlignmentRole) {
        const bool text = std::holds_alternative<std::string_view>(value) ||
                          std::holds_alternative<HoldupEnd>(value) || column.key == kSeriesParallel;
        return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    }
    return {};
}

QVariant SelectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    return SelectionCaption(WindowColumns()[std::size_t(section)].key);
}

void SelectionTableModel::sort(int column, Qt::SortOrder order) {
    if (column >= columnCount()) {
        return;
    }
    m_sortColumn = column;
    m_sortOrder = order;
    beginResetModel();
    sortRows();
    endResetModel();
}

void SelectionTableModel::sortRows() {
    m_rows = m_ranked;
    if (m_sortColumn < 0) {
        return;
    }
    const SelectionColumn& column = WindowColumns()[std::size_t(m_sortColumn)];
    const std::vector<CataloguePart>& parts = *m_parts;
    // Stable: rows of one value keep the rank's order.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](const SelectionRow& a, const SelectionRow& b) {
                         return Before(column.value(a, parts[a.part]),
                                       column.value(b, parts[b.part]), m_sortOrder);
                     });
}

} // namespace cap
