#pragma once
// The settings file itself, before its lines are read.

#include <QString>

#include <optional>

namespace cap {

// Why the file at path cannot serve as the settings file: only a regular file, after
// following links, is read, found without opening it (opening a FIFO would wait for a
// writer, and a device could give anything), and only one that holds text. Nothing when
// path is a regular text file or when nothing is there at all (then every value is built in).
std::optional<QString> SettingsFileProblem(const QString& path);

// Whether the file starts with the UTF-8 byte-order mark that some Windows editors write.
bool StartsWithByteOrderMark(const QString& path);

} // namespace cap
