#pragma once
// ResultLists: the ten parallel lists that show the parts of a lookup, row k of each list
// belonging to the same part, and SelectRow, the rule that keeps them on one row.
//
// Each list's row handling is the window's: it runs the list's own step and then calls
// SelectRow. Moving a list to another row runs that list's handling at once, nested, so a
// choice in one list reaches all ten; a list already on the row, or without it, is left
// alone, which ends the chain.

#include "catalogue/catalogue_record.h"

#include <QList>

#include <array>

class QComboBox;

namespace cap {

class OverlayList;

class ResultLists {
public:
    // In the order of kCatalogueColumns.
    using Lists = std::array<QComboBox*, kCatalogueColumns.size()>;

    explicit ResultLists(const Lists& lists);

    // The pick-lists among the lists, told when clear() has emptied them.
    void setOverlays(QList<OverlayList*> overlays) { m_overlays = std::move(overlays); }
    // Empties every list, items and edit text; chooses no row and raises no handling. A
    // pick-list shown over its field then reads the field's text.
    void clear();
    // Adds one item per part to each list, in the records' order; chooses no row and
    // raises no handling.
    void fill(const QList<CatalogueRecord>& records);
    // Moves each list to row 0, in list order; the first move runs the whole chain.
    void chooseFirstRow();
    // Moves every other result list to row; a list whose row changes runs its own handling
    // before the next list is moved.
    void SelectRow(const QComboBox* list, int row);

    const Lists& lists() const { return m_lists; }

private:
    Lists m_lists;
    QList<OverlayList*> m_overlays;
};

} // namespace cap
