#pragma once
// How the calculation reaches the fields: texts by field key, and the mode flag.

#include "engine/field_catalogue.h"

#include <string>

namespace cap {

class FieldStore {
public:
    virtual ~FieldStore() = default;
    virtual std::string text(FieldId field) const = 0;
    // In the window, writing a text runs the field's change handling before returning.
    virtual void setText(FieldId field, const std::string& text) = 0;
    // Whether Option1(0), single-cell mode, is selected.
    virtual bool singleCellSelected() const = 0;
};

} // namespace cap
