#include "settings/preferences.h"

#include "settings/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace cap {

namespace {

// The rename replaces a link itself, not what it leads to.
bool RenameOver(QTemporaryFile& next, const QString& target) {
    std::error_code failed;
    std::filesystem::rename(std::filesystem::path(next.fileName().toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), failed);
    if (failed) {
        return false;
    }
    next.setAutoRemove(false);
    return true;
}

// The keys the program reads from preferences.ini, as the file the link leads to holds them.
void TakeOverPreferences(const QString& link, QSettings& into) {
    if (!QFileInfo(link).isFile() || SettingsFileProblem(link)) {
        return;
    }
    const QSettings linked(link, QSettings::IniFormat);
    const QString inputs = kPreferencesInputsGroup + QLatin1Char('/');
    for (const QString& key : linked.allKeys()) {
        if (key == kPreferencesLanguageKey || key.startsWith(inputs)) {
            into.setValue(key, linked.value(key));
        }
    }
}

// A link may lead to the settings file, which the program never writes, or anywhere else:
// it gives way to a file of the program's own, which holds what the program read through
// the link and what this write sets; the rest of the file it led to (the settings file's
// password, say) stays behind.
bool ReplaceLink(const QString& link, const std::function<void(QSettings&)>& write) {
    QTemporaryFile next(link + QStringLiteral(".XXXXXX"));
    if (!next.open()) {
        return false;
    }
    next.close();
    {
        QSettings ini(next.fileName(), QSettings::IniFormat);
        TakeOverPreferences(link, ini);
        write(ini);
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            return false;
        }
    }
    return RenameOver(next, link);
}

} // namespace

bool WritePreferences(const QString& path, const std::function<void(QSettings&)>& write) {
    // Anything but a regular file there is left alone: the reader would not take it either.
    if (SettingsFileProblem(path) || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    if (QFileInfo(path).isSymLink()) {
        return ReplaceLink(path, write);
    }
    // Qt writes the file whole and renames it into place, so a failed write leaves the old
    // values; the same reader then sees the new ones at once.
    QSettings ini(path, QSettings::IniFormat);
    write(ini);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool WritePreferencesContent(const QString& path, const QByteArray& content) {
    if (SettingsFileProblem(path) || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QTemporaryFile next(path + QStringLiteral(".XXXXXX"));
    if (!next.open() || next.write(content) != content.size() || !next.flush()) {
        return false;
    }
    next.close();
    return RenameOver(next, path);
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
