/*
 * Gives the calculation engine access to the window's line edits by field key, converting between
 * QString and UTF-8 std::string on the way.
 */
#include "window/main/widget_field_store.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <stdexcept>

namespace cap {

WidgetFieldStore::WidgetFieldStore(const std::array<QLineEdit*, kFieldCount>& fields,
                                   const QAbstractButton* singleCellOption)
    : m_fields(fields), m_singleCellOption(singleCellOption) {
    // Checking every row of kFields once lets text() and setText() use a field's control without a
    // null test; the first one lacking a control throws with its name.
    for (const FieldRow& row : kFields) {
        if (m_fields[IndexOf(row.id)] == nullptr) {
            throw std::logic_error("field " + std::string(row.name) + " has no control");
        }
    }
}

std::string WidgetFieldStore::text(FieldId field) const {
    return m_fields[IndexOf(field)]->text().toStdString();
}

void WidgetFieldStore::setText(FieldId field, const std::string& text) {
    m_fields[IndexOf(field)]->setText(QString::fromStdString(text));
}

bool WidgetFieldStore::singleCellSelected() const {
    return m_singleCellOption->isChecked();
}

} // namespace cap
