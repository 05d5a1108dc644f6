#include "app/preferences.h"

#include "app/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace cap {

bool WritePreferences(const QString& path, const std::function<void(QSettings&)>& write) {
    // Anything but a regular file there is left alone: the reader would not take it either.
    if (SettingsFileProblem(path) || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    // Qt writes the file whole and renames it into place, so a failed write leaves the old
    // values; the same reader then sees the new ones at once.
    QSettings ini(path, QSettings::IniFormat);
    write(ini);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool ReadPreferences(const QString& path, const std::function<void(const QSettings&)>& read) {
    if (!QFileInfo::exists(path) || SettingsFileProblem(path)) {
        return false;
    }
    const QSettings ini(path, QSettings::IniFormat);
    read(ini);
    return true;
}

} // namespace cap
