/*
 * Keeps two views of one model in step: the table itself and a child view laid over its left edge.
 * The constructor ties their column width, row heights, vertical scrolling and sort indicator
 * together by signals, and setModel shares the model and the selection. Sorting goes through the
 * table's own header, whichever header is clicked. The child is placed by hand, so each change of
 * the table's size or header geometry ends in placeFrozenView.
 */
#include "window/shared/frozen_column_table.h"

#include <QHeaderView>
#include <QScrollBar>

namespace cap {

FrozenColumnTable::FrozenColumnTable(QWidget* parent)
    : QTableView(parent), m_frozen(new QTableView(this)) {
    m_frozen->setObjectName(QStringLiteral("frozenColumn"));
    // The keyboard stays with the table, whose scrollTo knows about the covered strip.
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both views must scroll by the same unit, as their scroll bars exchange raw values: 40 has to
    // mean 40 pixels in each, not row 40.
    m_frozen->setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    m_frozen->setEditTriggers(NoEditTriggers);
    // The table's own cells pass under it.
    viewport()->stackUnder(m_frozen);

    // This connection and the next call each other, but the circle ends at once: a section set to
    // the size it has emits no sectionResized.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int /*old*/, int size) {
                if (section == 0) {
                    m_frozen->setColumnWidth(0, size);
                    placeFrozenView();
                }
            });
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int /*old*/, int size) {
                if (section == 0) {
                    setColumnWidth(0, size);
                }
            });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int /*old*/, int size) { m_frozen->setRowHeight(section, size); });
    // Tied both ways, so the wheel works over either view; a slider set to its present value emits
    // nothing, which stops the echo.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Its header sorts the table: the table's header then shows the order, and the frozen
    // one follows it.
    QHeaderView* frozenHeader = m_frozen->horizontalHeader();
    frozenHeader->setSectionsClickable(true);
    frozenHeader->setSortIndicatorShown(true);
    // The table's header holds the order that counts. If it shows column 0 ascending, a click here
    // makes it descending; if it shows another column, column 0 starts ascending.
    connect(frozenHeader, &QHeaderView::sectionClicked, this, [this](int section) {
        QHeaderView* header = horizontalHeader();
        const bool again = header->sortIndicatorSection() == section;
        header->setSortIndicator(section,
                                 again && header->sortIndicatorOrder() == Qt::AscendingOrder
                                     ? Qt::DescendingOrder
                                     : Qt::AscendingOrder);
    });
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, frozenHeader,
            [frozenHeader](int section, Qt::SortOrder order) {
                frozenHeader->setSortIndicator(section, order);
            });
    // Passed on as the table's own signals, so that listeners need only the table; the index fits
    // because both views show one model.
    connect(m_frozen, &QAbstractItemView::activated, this, &QAbstractItemView::activated);
    connect(m_frozen, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
}

void FrozenColumnTable::setModel(QAbstractItemModel* model) {
    // The table goes first: setting a model gives it a new selection model, which the frozen view
    // can take over only once it shows the same model.
    QTableView::setModel(model);
    m_frozen->setModel(model);
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setSelectionBehavior(selectionBehavior());
    connect(model, &QAbstractItemModel::modelReset, this, &FrozenColumnTable::showFirstColumnOnly);
    connect(model, &QAbstractItemModel::columnsInserted, this,
            &FrozenColumnTable::showFirstColumnOnly);
    showFirstColumnOnly();
}

void FrozenColumnTable::showFirstColumnOnly() {
    const QAbstractItemModel* shown = model();
    if (shown == nullptr) {
        return;
    }
    m_frozen->setSelectionMode(selectionMode());
    m_frozen->setSelectionBehavior(selectionBehavior());
    // Run again after a reset or an insertion, since columns that arrive then would be shown in
    // the frozen view.
    for (int column = 1; column < shown->columnCount(); ++column) {
        m_frozen->setColumnHidden(column, true);
    }
    m_frozen->setColumnWidth(0, columnWidth(0));
    // Later changes of height come through the signal; this copies the heights the rows already
    // have, without which the two views' rows would not line up.
    for (int row = 0; row < shown->rowCount(); ++row) {
        m_frozen->setRowHeight(row, rowHeight(row));
    }
    m_frozen->setVisible(shown->columnCount() > 0);
    placeFrozenView();
}

void FrozenColumnTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeFrozenView();
}

void FrozenColumnTable::updateGeometries() {
    QTableView::updateGeometries();
    placeFrozenView();
}

// A cell that the keyboard reaches to the right of the frozen column is scrolled out from
// under it.
void FrozenColumnTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.column() > 0) {
        QTableView::scrollTo(index, hint);
        // With a first column 120 wide and the cell at 80, 40 pixels are covered: the bar goes
        // back by 40 and the cell lands at 120. At 130 the result is -10 and nothing moves.
        const int hiddenUnder = columnWidth(0) - columnViewportPosition(index.column());
        if (hiddenUnder > 0) {
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hiddenUnder);
        }
        return;
    }
    // The first column is always in view: only the row needs to be.
    const int keep = horizontalScrollBar()->value();
    // The base call may scroll sideways to bring the real first column into view, so the old
    // position is put back.
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(keep);
}

void FrozenColumnTable::placeFrozenView() {
    if (m_frozen == nullptr) {
        return;
    }
    // Starts right of the row header and inside the frame, and adds the header's height to the
    // viewport's so that the column's caption is covered too.
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                          viewport()->height() + horizontalHeader()->height());
}

} // namespace cap
