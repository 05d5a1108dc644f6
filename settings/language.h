#pragma once
// The language the program speaks: the Chinese originals, or the English translation that
// is compiled into the program. The user's choice is kept in a small file of the program's
// own beside the settings file; the settings file, which the administrator writes, only
// gives the default for users who have not chosen.

#include <QString>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

class QTranslator;

namespace cap {

enum class Language { Chinese, English };

// One row per language the program speaks, in the order of Language and of the 视图 → 语言
// menu. The first is the language of the sources' texts, which needs no translation.
struct LanguageRow {
    Language language;
    // As the Language keys of both files spell it, and the menu entry's data.
    const char* code;
    // The menu entry: the language named in its own words, so that each can be found from
    // any other; and the entry's objectName.
    const char* nativeName;
    const char* actionName;
    // The program's translation compiled in (a resource path); null for the source language.
    const char* translation;
    // The locale of Qt's own translation (its dialogs' buttons); null where Qt's texts are
    // already in this language.
    const char* qtLocale;
};

inline constexpr std::array<LanguageRow, 2> kLanguages = {{
    {Language::Chinese, "zh", "中文", "actionLanguageChinese", nullptr, "zh_CN"},
    {Language::English, "en", "English", "actionLanguageEnglish", ":/i18n/capcalc_en.qm", nullptr},
}};

constexpr bool LanguagesInOrder() {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].language != static_cast<Language>(i)) {
            return false;
        }
    }
    return kLanguages.front().translation == nullptr;
}
static_assert(LanguagesInOrder(),
              "one row per Language in its order, the source language first and untranslated");

inline constexpr Language kSourceLanguage = kLanguages.front().language;

constexpr const LanguageRow& LanguageRowOf(Language language) {
    return kLanguages[static_cast<std::size_t>(language)];
}

// The row's code; and the language a code names, compared without case.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(const QString& code);

// preferences.ini in the folder of the settings file.
QString PreferencesPathBeside(const QString& settingsPath);

// The remembered choice, else the settings file's Language key, else the source language. A file
// that is not a regular file, or a value that names no language, counts as not there.
Language ChosenLanguage(const QString& settingsPath, const QString& preferencesPath);

// Writes the choice to the preferences file (its folder made when missing). False when it
// could not be written; the language has switched all the same.
bool RememberLanguage(Language language, const QString& preferencesPath);

// Puts the language into effect for as long as the application object lives, for a
// program that never switches. False when its translation could not be loaded.
bool ApplyForTheApplication(Language language);

// Puts the language into effect for the whole application: Qt then tells every widget,
// which sets its texts again. The source language needs no translator of the program's,
// being the original; Qt's own texts (dialog buttons, the file dialog) take Qt's translation
// for the row's locale, where the system has it. Made after the application object and gone
// before it.
class Translation {
public:
    Translation();
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // False when the language's translation could not be loaded; the texts stay as they were.
    bool apply(Language language);
    Language language() const { return m_language; }

private:
    bool applyProgramTexts(const LanguageRow& row);
    void applyQtTexts(const LanguageRow& row);

    // The program's translation for whichever language is not the source.
    std::unique_ptr<QTranslator> m_program;
    // Qt's own, loaded at the first switch to a language that has one and kept while it is
    // the same locale.
    std::unique_ptr<QTranslator> m_qt;
    const char* m_qtLocale = nullptr;
    Language m_language = kSourceLanguage;
    bool m_applied = false;
};

} // namespace cap
