/*
 * Reads and stores the chosen language and installs its translators. A choice is looked up in the
 * preferences file, then in the settings file, and falls back to the source language. Translation
 * can switch languages repeatedly: it holds one translator for the program's texts and one for
 * Qt's, and changes the program's first, since only a failure there makes the switch fail.
 * ApplyForTheApplication instead installs a single translator for the program's texts and leaves
 * Qt's alone.
 */
#include "settings/language.h"

#include "settings/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace cap {

namespace {

std::optional<Language> LanguageIn(const QString& path) {
    std::optional<Language> language;
    ReadPreferences(path, [&language](const QSettings& ini) {
        // A missing or unknown code leaves no language, so the caller goes on to its next source.
        language = LanguageFromCode(ini.value(kPreferencesLanguageKey).toString().trimmed());
    });
    return language;
}

// Qt's own texts (the buttons of its message boxes, its file dialog) in the locale's
// language: from Qt's translations folder, else from the one a deployment puts beside the
// program.
bool LoadQtTexts(QTranslator& translator, const QLocale& locale) {
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        if (translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            return true;
        }
    }
    return false;
}

} // namespace

QString LanguageCode(Language language) {
    return QLatin1String(LanguageRowOf(language).code);
}

std::optional<Language> LanguageFromCode(const QString& code) {
    for (const LanguageRow& row : kLanguages) {
        if (code.compare(QLatin1String(row.code), Qt::CaseInsensitive) == 0) {
            return row.language;
        }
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
    return LanguageIn(settingsPath).value_or(kSourceLanguage);
}

bool RememberLanguage(Language language, const QString& preferencesPath) {
    return WritePreferences(preferencesPath, [language](QSettings& ini) {
        ini.setValue(kPreferencesLanguageKey, LanguageCode(language));
    });
}

bool ApplyForTheApplication(Language language) {
    const char* translation = LanguageRowOf(language).translation;
    if (!translation) {
        return true;
    }
    // The application object owns the translator and deletes it, so it must exist before this
    // call.
    auto* translator = new QTranslator(QCoreApplication::instance());
    return translator->load(QString::fromUtf8(translation)) &&
           QCoreApplication::installTranslator(translator);
}

Translation::Translation()
    : m_program(std::make_unique<QTranslator>()), m_qt(std::make_unique<QTranslator>()) {}

Translation::~Translation() {
    // Both are taken out while they still exist; the members are destroyed after this body.
    QCoreApplication::removeTranslator(m_program.get());
    QCoreApplication::removeTranslator(m_qt.get());
}

bool Translation::apply(Language language) {
    // m_applied lets the first call through whatever m_language holds by then.
    if (m_applied && language == m_language) {
        return true;
    }
    const LanguageRow& row = LanguageRowOf(language);
    // Returning here leaves m_language and Qt's texts untouched, so the same language can be tried
    // again.
    if (!applyProgramTexts(row)) {
        return false;
    }
    applyQtTexts(row);
    m_language = language;
    m_applied = true;
    return true;
}

bool Translation::applyProgramTexts(const LanguageRow& row) {
    if (!row.translation) {
        QCoreApplication::removeTranslator(m_program.get());
        return true;
    }
    // Loaded aside first, so that a translation that cannot be loaded leaves the texts as
    // they were.
    auto next = std::make_unique<QTranslator>();
    if (!next->load(QString::fromUtf8(row.translation))) {
        return false;
    }
    // The old translator is taken out before the assignment below destroys it.
    QCoreApplication::removeTranslator(m_program.get());
    m_program = std::move(next);
    return QCoreApplication::installTranslator(m_program.get());
}

void Translation::applyQtTexts(const LanguageRow& row) {
    // Done before the checks, so that a language without a qtLocale, or one whose Qt texts fail to
    // load, does not keep the previous language's.
    QCoreApplication::removeTranslator(m_qt.get());
    if (!row.qtLocale) {
        return; // Qt's own texts are in this language
    }
    // Without Qt's translation its dialogs speak English; the program's own texts are in
    // the language all the same.
    if (m_qtLocale != row.qtLocale || m_qt->isEmpty()) {
        m_qtLocale = row.qtLocale;
        if (!LoadQtTexts(*m_qt, QLocale(QLatin1String(row.qtLocale)))) {
            return;
        }
    }
    QCoreApplication::installTranslator(m_qt.get());
}

} // namespace cap
