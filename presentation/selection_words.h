#pragma once
// The selection's words that both its window and the report show: a column's caption in the
// language in use.

#include "engine/selection_results.h"

#include <QString>

#include <string_view>

namespace cap {

QString SelectionCaption(const SelectionColumn& column);
// The caption of the column of that key; the key itself for none.
QString SelectionCaption(std::string_view key);

} // namespace cap
