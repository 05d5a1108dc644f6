/*
 * Translates a selection column's caption, the column given directly or by key.
 */
#include "presentation/selection_words.h"

#include <QCoreApplication>

namespace cap {

QString SelectionCaption(const SelectionColumn& column) {
    return QCoreApplication::translate(kSelectContext, column.caption);
}

QString SelectionCaption(std::string_view key) {
    for (const SelectionColumn& column : SelectionColumns()) {
        if (column.key == key) {
            return SelectionCaption(column);
        }
    }
    // A view need not end in a zero byte, so its size goes along.
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

} // namespace cap
