/*
 * Keeps one text per field in an array indexed by IndexOf. The overloads taking a name look up its
 * id with FieldNamed and hand over to those taking an id, so both routes reach the same text.
 */
#include "engine/table_field_store.h"

namespace cap {

TableFieldStore::TableFieldStore() {
    for (const FieldRow& row : kFields) {
        m_texts[IndexOf(row.id)] = std::string(row.defaultText);
    }
}

std::string TableFieldStore::text(FieldId field) const {
    return m_texts[IndexOf(field)];
}

void TableFieldStore::setText(FieldId field, const std::string& text) {
    m_texts[IndexOf(field)] = text;
}

std::string TableFieldStore::text(std::string_view name) const {
    const std::optional<FieldId> field = FieldNamed(name);
    // An empty field and an unknown name read alike; hasField tells them apart.
    return field ? text(*field) : std::string{};
}

void TableFieldStore::setText(std::string_view name, const std::string& text) {
    if (const std::optional<FieldId> field = FieldNamed(name)) {
        setText(*field, text);
    }
}

bool TableFieldStore::hasField(std::string_view name) const {
    return FieldNamed(name).has_value();
}

// Returns copies, so later setText calls do not alter a list already taken.
std::vector<std::pair<std::string, std::string>> TableFieldStore::fields() const {
    std::vector<std::pair<std::string, std::string>> named;
    named.reserve(kFields.size());
    for (const FieldRow& row : kFields) {
        named.emplace_back(std::string(row.name), text(row.id));
    }
    return named;
}

} // namespace cap
