/*
 * Turns a table's selection into text and puts it on the clipboard when the copy key is pressed.
 * One filter on the application serves the tables, so a table needs no code of its own; whether
 * its header is copied travels with it as a dynamic property.
 */
#include "window/shared/table_copy.h"

#include "report/report_text.h"
#include "window/main/application_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

#include <set>

namespace cap {
namespace {

constexpr const char* kCopiesHeader = "capcalcCopiesHeader";

class TableCopy : public QObject {
public:
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            if (const auto* table = qobject_cast<const QTableView*>(watched)) {
                const QString text = SelectedRowsText(*table);
                // Returning true ends the key press here; with no text it goes on to the table.
                if (!text.isEmpty()) {
                    QGuiApplication::clipboard()->setText(text);
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QString SelectedRowsText(const QTableView& table) {
    const QItemSelectionModel* selection = table.selectionModel();
    if (selection == nullptr || table.model() == nullptr) {
        return {};
    }
    // The set drops repeats and sorts: selected cells in rows 5, 2 and 2 give rows 2 and 5,
    // whatever the order of selection.
    std::set<int> rows;
    for (const QModelIndex& index : selection->selectedIndexes()) {
        rows.insert(index.row());
    }
    if (rows.empty()) {
        return {};
    }
    const QHeaderView* header = table.horizontalHeader();
    const auto line = [&](const auto& cellText) {
        QStringList cells;
        for (int visual = 0; visual < header->count(); ++visual) {
            // Walks the positions on screen, so columns the user has moved are copied where they
            // stand.
            const int column = header->logicalIndex(visual);
            if (!header->isSectionHidden(column)) {
                cells.append(cellText(column));
            }
        }
        return PlainLine(cells);
    };
    QString text;
    // A table never marked has no such property, which reads as false.
    if (table.property(kCopiesHeader).toBool()) {
        text += line([&](int column) {
            return table.model()->headerData(column, Qt::Horizontal).toString();
        });
    }
    for (const int row : rows) {
        text +=
            line([&](int column) { return table.model()->index(row, column).data().toString(); });
    }
    return text;
}

void CopyHeaderWithRows(QTableView& table) {
    table.setProperty(kCopiesHeader, true);
}

void LetTablesCopyTheirRows() {
    InstallApplicationFilterOnce("capcalcTableCopy", [] { return new TableCopy; });
}

} // namespace cap
