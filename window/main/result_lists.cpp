#include "window/main/result_lists.h"

#include "window/main/overlay_list.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace cap {

namespace {

// QComboBox chooses row 0 by itself when items arrive in an empty box, and puts that item
// into the edit text; the lists must stay as they were until a row is chosen on purpose.
void AddItemKeepingRow(QComboBox* list, const QString& text) {
    const QSignalBlocker quiet(list);
    const int row = list->currentIndex();
    const QString editText = list->currentText();
    list->addItem(text);
    if (list->currentIndex() != row) {
        list->setCurrentIndex(row);
        list->setEditText(editText);
    }
}

} // namespace

ResultLists::ResultLists(const Lists& lists) : m_lists(lists) {}

void ResultLists::clear() {
    for (QComboBox* list : m_lists) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->clearEditText();
    }
    for (OverlayList* overlay : m_overlays) {
        overlay->listEmptied();
    }
}

void ResultLists::fill(const QList<CatalogueRecord>& records) {
    for (const CatalogueRecord& record : records) {
        for (std::size_t i = 0; i < m_lists.size(); ++i) {
            AddItemKeepingRow(m_lists[i], record.*kCatalogueColumns[i].member);
        }
    }
}

void ResultLists::chooseFirstRow() {
    for (QComboBox* list : m_lists) {
        if (list->count() > 0 && list->currentIndex() != 0) {
            list->setCurrentIndex(0);
        }
    }
}

void ResultLists::SelectRow(const QComboBox* list, int row) {
    if (row < 0) {
        return;
    }
    for (QComboBox* other : m_lists) {
        if (other == list || row >= other->count() || other->currentIndex() == row) {
            continue;
        }
        other->setCurrentIndex(row);
    }
}

} // namespace cap
