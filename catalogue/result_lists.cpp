/*
 * Keeps ten combo boxes in step as the columns of one table: row n of each list belongs to the
 * same record. fill() appends one item per record to each list, so the indexes agree as long as
 * the lists start out equally long, as after clear(). Filling and clearing send no signals from
 * the boxes, while choosing a row does.
 */
#include "catalogue/result_lists.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// QComboBox chooses row 0 by itself when items arrive in an empty box, and puts that item
// into the edit text; the lists must stay as they were until a row is chosen on purpose.
void AddItemKeepingRow(QComboBox* list, const QString& text) {
    const QSignalBlocker quiet(list);
    const int row = list->currentIndex();
    const QString editText = list->currentText();
    list->addItem(text);
    // In an empty box the row goes from -1 to 0 on the first item. Setting it back to -1 changes
    // the edit text, so the text is restored last.
    if (list->currentIndex() != row) {
        list->setCurrentIndex(row);
        list->setEditText(editText);
    }
}

} // namespace

ResultLists::ResultLists(const Lists& lists) : m_named(lists) {}

std::array<QComboBox*, 10> ResultLists::lists() const {
    const Lists& l = m_named;
    return {l.cmbC,    l.cmbV_c, l.cmbType, l.cmbSup, l.cmbEsr,
            l.cmbSize, l.cmbID,  l.cmbIo,   l.cmbLo,  l.cmbTo};
}

void ResultLists::clear() {
    for (QComboBox* list : lists()) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->clearEditText();
    }
}

// Records are added after those already shown; nothing is cleared here.
void ResultLists::fill(const QList<CatalogueRecord>& records) {
    for (const CatalogueRecord& r : records) {
        AddItemKeepingRow(m_named.cmbC, r.cap);
        AddItemKeepingRow(m_named.cmbV_c, r.RatedVoltage);
        AddItemKeepingRow(m_named.cmbType, r.TYPE);
        AddItemKeepingRow(m_named.cmbSize, r.size);
        AddItemKeepingRow(m_named.cmbSup, r.Supplier);
        AddItemKeepingRow(m_named.cmbIo, r.io);
        AddItemKeepingRow(m_named.cmbTo, r.to);
        AddItemKeepingRow(m_named.cmbEsr, r.esr);
        AddItemKeepingRow(m_named.cmbID, r.capid);
        AddItemKeepingRow(m_named.cmbLo, r.lo);
    }
}

void ResultLists::chooseFirstRow() {
    for (QComboBox* list : lists()) {
        if (list->count() > 0 && list->currentIndex() != 0) {
            list->setCurrentIndex(0);
        }
    }
}

// Moves the other lists to the row chosen in one of them. A negative row means no choice and
// leaves them alone.
void ResultLists::SelectRow(const QComboBox* list, int row) {
    if (row < 0) {
        return;
    }
    for (QComboBox* other : lists()) {
        // Lists too short for the row are skipped. Skipping those already on it also ends the
        // recursion when a listener on the index change calls back here.
        if (other == list || row >= other->count() || other->currentIndex() == row) {
            continue;
        }
        other->setCurrentIndex(row);
    }
}
