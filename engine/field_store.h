#pragma once
// How the calculation reaches the fields: texts by control name, and the mode flag.

#include <string>
#include <string_view>

namespace cap {

class FieldStore {
public:
    virtual ~FieldStore() = default;
    virtual std::string text(std::string_view name) const = 0;
    // In the window, writing a text runs the field's change handling before returning.
    virtual void setText(std::string_view name, const std::string& text) = 0;
    // Whether Option1(0), single-cell mode, is selected.
    virtual bool singleCellSelected() const = 0;
};

} // namespace cap
