#pragma once
// preferences.ini, the program's own small file beside the settings file: what the user
// chose in the window (the language) and what was typed at the last exit. The settings file
// is the administrator's and never written; this one is written through here alone.

#include <QByteArray>
#include <QString>

#include <functional>

class QSettings;

namespace cap {

// What the program reads from the file, and so all that a file replacing a link takes over
// from the file the link led to: the language, and the group of kept inputs.
inline const QString kPreferencesLanguageKey = QStringLiteral("Language");
inline const QString kPreferencesInputsGroup = QStringLiteral("Inputs");

// Runs write on the file (its folder made when missing) and stores the outcome whole.
// False when it could not be written; a path that is not a regular file is left alone.
bool WritePreferences(const QString& path, const std::function<void(QSettings&)>& write);

// Writes content as the whole file in the same way: under a temporary name beside it, then
// renamed over it (a link itself replaced), so that a failed write leaves the old file.
// False when it could not be written; a path that is not a regular file is left alone.
bool WritePreferencesContent(const QString& path, const QByteArray& content);

// Runs read on the file when there is a regular file to read; false when there is none.
bool ReadPreferences(const QString& path, const std::function<void(const QSettings&)>& read);

} // namespace cap
