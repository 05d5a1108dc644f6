#pragma once
// A FieldStore over a table of texts, with no handling attached: serves the command-line
// calculator, the tests and the benchmarks, which also reach the fields by control name.

#include "engine/field_store.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cap {

class TableFieldStore final : public FieldStore {
public:
    // Starts from every text field's default text, single-cell mode not selected.
    TableFieldStore();

    std::string text(FieldId field) const override;
    void setText(FieldId field, const std::string& text) override;
    bool singleCellSelected() const override { return m_singleCell; }

    // A name outside the catalogue is no field: it reads as "" and writing it does nothing.
    std::string text(std::string_view name) const;
    void setText(std::string_view name, const std::string& text);

    void setSingleCellSelected(bool selected) { m_singleCell = selected; }
    bool hasField(std::string_view name) const;
    // Fields in catalogue order, by control name.
    std::vector<std::pair<std::string, std::string>> fields() const;

private:
    std::array<std::string, kFieldCount> m_texts;
    bool m_singleCell = false;
};

} // namespace cap
