#include "app/language.h"

#include "app/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryFile>
#include <QTranslator>

#include <filesystem>
#include <system_error>

namespace cap {

namespace {

const QString kLanguageKey = QStringLiteral("Language");
const QString kEnglishTranslation = QStringLiteral(":/i18n/capcalc_en.qm");

std::optional<Language> LanguageIn(const QString& path) {
    if (!QFileInfo::exists(path) || SettingsFileProblem(path)) {
        return std::nullopt;
    }
    const QSettings ini(path, QSettings::IniFormat);
    return LanguageFromCode(ini.value(kLanguageKey).toString().trimmed());
}

// Qt's own texts (the buttons of its message boxes, its file dialog) in Chinese: from Qt's
// translations folder, else from the one a deployment puts beside the program.
bool LoadQtChinese(QTranslator& translator) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        if (translator.load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            return true;
        }
    }
    return false;
}

// A link may lead to the settings file, which the program never writes, or anywhere else:
// it gives way to a file of the program's own, which holds the choice alone.
bool ReplaceLink(const QString& link, Language language) {
    QTemporaryFile next(link + QStringLiteral(".XXXXXX"));
    const QByteArray content = "[General]\nLanguage=" + LanguageCode(language).toLatin1() + '\n';
    if (!next.open() || next.write(content) != content.size() || !next.flush()) {
        return false;
    }
    next.close();
    std::error_code failed;
    // The rename replaces the link itself, not what it leads to.
    std::filesystem::rename(std::filesystem::path(next.fileName().toStdU16String()),
                            std::filesystem::path(link.toStdU16String()), failed);
    if (failed) {
        return false;
    }
    next.setAutoRemove(false);
    return true;
}

} // namespace

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

std::optional<Language> LanguageFromCode(const QString& code) {
    if (code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) {
        return Language::English;
    }
    if (code.compare(QLatin1String("zh"), Qt::CaseInsensitive) == 0) {
        return Language::Chinese;
    }
    return std::nullopt;
}

QString PreferencesPathBeside(const QString& settingsPath) {
    return QFileInfo(settingsPath).absoluteDir().filePath(QStringLiteral("preferences.ini"));
}

Language ChosenLanguage(const QString& settingsPath, const QString& preferencesPath) {
    if (const std::optional<Language> chosen = LanguageIn(preferencesPath)) {
        return *chosen;
    }
    return LanguageIn(settingsPath).value_or(Language::Chinese);
}

bool RememberLanguage(Language language, const QString& preferencesPath) {
    // Anything but a regular file there is left alone: the reader would not take it either.
    if (SettingsFileProblem(preferencesPath) ||
        !QDir().mkpath(QFileInfo(preferencesPath).absolutePath())) {
        return false;
    }
    if (QFileInfo(preferencesPath).isSymLink()) {
        return ReplaceLink(preferencesPath, language);
    }
    // Qt writes the file whole and renames it into place, so a failed write leaves the old
    // choice; the same reader then sees the new one at once.
    QSettings ini(preferencesPath, QSettings::IniFormat);
    ini.setValue(kLanguageKey, LanguageCode(language));
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool ApplyForTheApplication(Language language) {
    if (language == Language::Chinese) {
        return true;
    }
    auto* english = new QTranslator(QCoreApplication::instance());
    return english->load(kEnglishTranslation) && QCoreApplication::installTranslator(english);
}

Translation::Translation()
    : m_english(std::make_unique<QTranslator>()), m_qtChinese(std::make_unique<QTranslator>()) {}

Translation::~Translation() {
    QCoreApplication::removeTranslator(m_english.get());
    QCoreApplication::removeTranslator(m_qtChinese.get());
}

bool Translation::apply(Language language) {
    if (m_applied && language == m_language) {
        return true;
    }
    if (language == Language::English) {
        if (!m_english->load(kEnglishTranslation) ||
            !QCoreApplication::installTranslator(m_english.get())) {
            return false;
        }
        // English is the language of Qt's own texts.
        QCoreApplication::removeTranslator(m_qtChinese.get());
    } else {
        QCoreApplication::removeTranslator(m_english.get());
        // Without Qt's translation its dialogs speak English; the window's own texts are
        // Chinese all the same.
        if (!m_qtChinese->isEmpty() || LoadQtChinese(*m_qtChinese)) {
            QCoreApplication::installTranslator(m_qtChinese.get());
        }
    }
    m_language = language;
    m_applied = true;
    return true;
}

} // namespace cap
