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

const QString kLanguageKey = QStringLiteral("Language");
const QString kEnglishTranslation = QStringLiteral(":/i18n/capcalc_en.qm");

std::optional<Language> LanguageIn(const QString& path) {
    std::optional<Language> language;
    ReadPreferences(path, [&language](const QSettings& ini) {
        language = LanguageFromCode(ini.value(kLanguageKey).toString().trimmed());
    });
    return language;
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
    return WritePreferences(preferencesPath, [language](QSettings& ini) {
        ini.setValue(kLanguageKey, LanguageCode(language));
    });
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
