#pragma once
// The language the program speaks: the Chinese originals, or the English translation that
// is compiled into the program. The user's choice is kept in a small file of the program's
// own beside the settings file; the settings file, which the administrator writes, only
// gives the default for users who have not chosen.

#include <QString>

#include <memory>
#include <optional>

class QTranslator;

namespace cap {

enum class Language { Chinese, English };

// "zh" and "en", as the Language keys of both files spell them.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(const QString& code);

// preferences.ini in the folder of the settings file.
QString PreferencesPathBeside(const QString& settingsPath);

// The remembered choice, else the settings file's Language key, else Chinese. A file that
// is not a regular file, or a value that names no language, counts as not there.
Language ChosenLanguage(const QString& settingsPath, const QString& preferencesPath);

// Writes the choice to the preferences file (its folder made when missing). False when it
// could not be written; the language has switched all the same.
bool RememberLanguage(Language language, const QString& preferencesPath);

// Puts the language into effect for as long as the application object lives, for a
// program that never switches. False when the English translation could not be loaded.
bool ApplyForTheApplication(Language language);

// Puts the language into effect for the whole application: Qt then tells every widget,
// which sets its texts again. Chinese needs no translator of the program's, being the
// original, but Qt's own texts (dialog buttons, the file dialog) take Qt's Chinese
// translation, where the system has it. Made after the application object and gone before it.
class Translation {
public:
    Translation();
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // False when the English translation could not be loaded; the texts stay Chinese.
    bool apply(Language language);
    Language language() const { return m_language; }

private:
    std::unique_ptr<QTranslator> m_english;
    std::unique_ptr<QTranslator> m_qtChinese; // loaded at the first switch to Chinese
    Language m_language = Language::Chinese;
    bool m_applied = false;
};

} // namespace cap
