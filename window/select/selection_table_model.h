#pragma once
// The selection window's table: the listed rows under the window's columns of the selection's
// table of columns (engine/selection_results.h), in its order, with captions in the language in
// use, numbers to four significant digits as in the hold-up analysis; the end of the discharge
// is a word, its sentence the tooltip. A click on a header sorts the rows
// shown; the order stays through new results until another click. A sort by column -1 is the
// rank's order.

#include "window/select/selection_runner.h"

#include <QAbstractTableModel>

#include <vector>

namespace cap {

class SelectionTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SelectionTableModel(QObject* parent = nullptr);

    void setOutcome(const SelectionOutcome& outcome);
    // The listed row shown at a row of the view's model, with its part.
    const SelectionRow& row(int shownRow) const { return m_rows.at(std::size_t(shownRow)); }
    const CataloguePart& part(int shownRow) const { return m_parts->at(row(shownRow).part); }
    // The captions in the language now in use.
    void retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void sortRows();

    SharedParts m_parts = std::make_shared<const std::vector<CataloguePart>>();
    std::vector<SelectionRow> m_ranked; // in the rank's order
    std::vector<SelectionRow> m_rows;   // as shown
    int m_sortColumn = -1;              // -1: the rank's order
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace cap
