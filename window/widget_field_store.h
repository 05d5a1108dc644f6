#pragma once
// The calculation engine's view of the window: field texts by control name, and the mode.
// Writing a text goes through QLineEdit::setText, so the field's change handling runs
// before the write returns, as it does for the user's own edits.

#include "engine/field_store.h"

#include <QString>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

class QAbstractButton;
class QLineEdit;

namespace cap {

class WidgetFieldStore final : public cap::FieldStore {
public:
    // The fields are looked up by their objectName, once, here.
    WidgetFieldStore(std::span<QLineEdit* const> fields, const QAbstractButton* singleCellOption);

    std::string text(std::string_view name) const override;
    void setText(std::string_view name, const std::string& text) override;
    bool singleCellSelected() const override;

private:
    QLineEdit* field(std::string_view name) const;

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, QLineEdit*, NameHash, std::equal_to<>> m_fields;
    const QAbstractButton* m_singleCellOption;
};

} // namespace cap
