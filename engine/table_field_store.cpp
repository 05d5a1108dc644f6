#include "engine/table_field_store.h"

#include "engine/field_catalogue.h"

#include <algorithm>

namespace cap {

TableFieldStore::TableFieldStore() {
    const auto defaults = TextFieldDefaults();
    m_fields.reserve(defaults.size());
    for (const FieldDefault& field : defaults) {
        m_fields.emplace_back(field.name, field.text);
    }
}

namespace {

// Every control name starts with its kind prefix ("txt"), so a plain comparison spends its
// time on equal prefixes; the length and the last letter tell most names apart first.
template <typename Fields> auto FindField(Fields& fields, std::string_view name) {
    return std::find_if(fields.begin(), fields.end(), [name](const auto& field) {
        const std::string& candidate = field.first;
        return candidate.size() == name.size() &&
               (name.empty() || candidate.back() == name.back()) && candidate == name;
    });
}

} // namespace

// A name outside the catalogue is no field: it reads as an empty text and takes no text.
std::string TableFieldStore::text(std::string_view name) const {
    const auto found = FindField(m_fields, name);
    return found == m_fields.end() ? std::string{} : found->second;
}

void TableFieldStore::setText(std::string_view name, const std::string& text) {
    if (const auto found = FindField(m_fields, name); found != m_fields.end()) {
        found->second = text;
    }
}

bool TableFieldStore::hasField(std::string_view name) const {
    return FindField(m_fields, name) != m_fields.end();
}

} // namespace cap
