#pragma once
// The selection window's status line in words: how many parts met the requirement and were
// shown, of how many read and skipped; where none met it, how many each limit ruled out and
// the smallest derating that lists parts; and the parts whose size gives no volume.

#include "engine/selection.h"

#include <QString>

#include <optional>

namespace cap {

QString SelectionStatusText(const SelectionResult& result,
                            const std::optional<SelectionSuggestion>& suggestion);

} // namespace cap
