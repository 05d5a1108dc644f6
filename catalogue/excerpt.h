#pragma once
// A text from a file or a setting as every message repeats it (text/message_excerpt.h),
// for the catalogue's Qt messages: its beginning, on one line, escaped where it must be.

#include "text/message_excerpt.h"

#include <QByteArrayView>
#include <QString>

namespace cap {

// Bytes as they stood in a file: those that are not UTF-8 show as \xHH.
inline QString Excerpt(QByteArrayView bytes, std::size_t characters = kExcerptCharacters) {
    return QString::fromStdString(
        MessageExcerpt(std::string_view(bytes.data(), std::size_t(bytes.size())), characters));
}

inline QString Excerpt(const QString& text) {
    return Excerpt(QByteArrayView(text.toUtf8()));
}

// A path from a setting or the command line, long enough to find the file by.
inline QString PathExcerpt(const QString& path) {
    return Excerpt(QByteArrayView(path.toUtf8()), kPathExcerptCharacters);
}

} // namespace cap
