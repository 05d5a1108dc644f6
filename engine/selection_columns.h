#pragma once
// The selection's columns: the one table that the command line's CSV and the window's
// table are made from, each value of a listed part in its own kind, so that each reader
// writes it in its own number form.

#include "engine/selection.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace cap {

// A catalogue text as stored; a count; a number; how the end-of-life discharge ended; or
// nothing (a volume not known, a life without an ambient temperature).
using SelectionValue =
    std::variant<std::string_view, std::int64_t, double, HoldupEnd, std::monostate>;

struct SelectionColumn {
    std::string_view key; // the CSV header's name
    SelectionValue (*value)(const SelectionRow& row, const CataloguePart& part);
};

// In the CSV header's order.
std::span<const SelectionColumn> SelectionColumns();

} // namespace cap
