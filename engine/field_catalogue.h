#pragma once
// The window's text fields with the texts they hold when the window is created,
// in the order of the field catalogue.

#include <span>
#include <string_view>

namespace cap {

struct FieldDefault {
    std::string_view name;
    std::string_view text;
};

std::span<const FieldDefault> TextFieldDefaults();

// The default text of a field, or an empty view for a name that is no text field.
std::string_view DefaultText(std::string_view name);

} // namespace cap
