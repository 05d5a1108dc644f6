#pragma once
// A FieldStore over a table of texts keyed by control name, with no handling attached:
// serves the command-line calculator, the tests and the benchmarks.

#include "engine/field_store.h"

#include <string>
#include <utility>
#include <vector>

namespace cap {

class TableFieldStore final : public FieldStore {
public:
    // Starts from every text field's default text, single-cell mode not selected.
    TableFieldStore();

    // A name outside the catalogue is no field: it reads as "" and writing it does nothing.
    std::string text(std::string_view name) const override;
    void setText(std::string_view name, const std::string& text) override;
    bool singleCellSelected() const override { return m_singleCell; }

    void setSingleCellSelected(bool selected) { m_singleCell = selected; }
    bool hasField(std::string_view name) const;
    // Fields in catalogue order.
    const std::vector<std::pair<std::string, std::string>>& fields() const { return m_fields; }

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
    bool m_singleCell = false;
};

} // namespace cap
