#pragma once
// A text from a file or a setting as every message repeats it (text/message_excerpt.h),
// for the catalogue's Qt messages: its beginning, on one line, escaped where it must be.

#include "text/message_excerpt.h"

#include <QByteArrayView>
#include <QString>

namespace cap {

// Bytes as they stood in a file: those that are not UTF-8 show as \xHH.
inline QString Excerpt(QByteArrayView bytes) {
    return QString::fromStdString(
        MessageExcerpt(std::string_view(bytes.data(), std::size_t(bytes.size()))));
}

inline QString Excerpt(const QString& text) {
    return Excerpt(QByteArrayView(text.toUtf8()));
}

} // namespace cap
