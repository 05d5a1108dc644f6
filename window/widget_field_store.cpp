/*
 * Gives access by name to a window's line edits and one option button, reading and writing the
 * widgets directly, so no copy of a value can go stale.
 */
#include "window/widget_field_store.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace cap {

WidgetFieldStore::WidgetFieldStore(std::span<QLineEdit* const> fields,
                                   const QAbstractButton* singleCellOption)
    : m_singleCellOption(singleCellOption) {
    for (QLineEdit* f : fields) {
        // Names are taken once, so they must be set before; of two equal names the first field
        // stays.
        m_fields.emplace(f->objectName().toStdString(), f);
    }
}

QLineEdit* WidgetFieldStore::field(std::string_view name) const {
    const auto it = m_fields.find(name);
    return it == m_fields.end() ? nullptr : it->second;
}

std::string WidgetFieldStore::text(std::string_view name) const {
    const QLineEdit* f = field(name);
    // An unknown name reads like an empty field, and setText ignores it.
    return f ? f->text().toStdString() : std::string();
}

void WidgetFieldStore::setText(std::string_view name, const std::string& text) {
    if (QLineEdit* f = field(name)) {
        f->setText(QString::fromStdString(text));
    }
}

bool WidgetFieldStore::singleCellSelected() const {
    return m_singleCellOption->isChecked();
}

} // namespace cap
