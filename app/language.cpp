#include "app/language.h"

#include "app/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTranslator>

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
    if (!QDir().mkpath(QFileInfo(preferencesPath).absolutePath())) {
        return false;
    }
    // Written whole and renamed into place, so that a failed write leaves the old choice.
    QSaveFile file(preferencesPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    const QByteArray text =
        "[General]\n" + kLanguageKey.toLatin1() + '=' + LanguageCode(language).toLatin1() + '\n';
    return file.write(text) == text.size() && file.commit();
}

Translation::Translation() : m_english(std::make_unique<QTranslator>()) {}

Translation::~Translation() {
    QCoreApplication::removeTranslator(m_english.get());
}

bool Translation::apply(Language language) {
    if (language == m_language) {
        return true;
    }
    if (language == Language::English) {
        if (!m_english->load(kEnglishTranslation) ||
            !QCoreApplication::installTranslator(m_english.get())) {
            return false;
        }
    } else {
        QCoreApplication::removeTranslator(m_english.get());
    }
    m_language = language;
    return true;
}

} // namespace cap
