#pragma once
// The calculation engine's view of the window: field texts by field key, and the mode.
// Writing a text goes through QLineEdit::setText, so the field's change handling runs
// before the write returns, as it does for the user's own edits.

#include "engine/field_store.h"

#include <array>
#include <string>

class QAbstractButton;
class QLineEdit;

namespace cap {

class WidgetFieldStore final : public cap::FieldStore {
public:
    // fields holds each field's control at its key's place.
    WidgetFieldStore(const std::array<QLineEdit*, kFieldCount>& fields,
                     const QAbstractButton* singleCellOption);

    std::string text(FieldId field) const override;
    void setText(FieldId field, const std::string& text) override;
    bool singleCellSelected() const override;

private:
    std::array<QLineEdit*, kFieldCount> m_fields;
    const QAbstractButton* m_singleCellOption;
};

} // namespace cap
