/*
 * Takes a chosen language through a fixed order: load the translation, mark the entry, write the
 * preference. A failed load ends the choice there, so a language that could not be applied is
 * never remembered.
 */
#include "app/language_menu.h"

#include "window/main/form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace cap {

namespace {

void Choose(Form1& window, Translation& translation, const QString& preferencesPath,
            const QString& code) {
    const std::optional<Language> language = LanguageFromCode(code);
    if (!language) {
        return;
    }
    if (!translation.apply(*language)) {
        // A failed apply() leaves language() unchanged, so this moves the mark back to the
        // language still in effect.
        window.showLanguage(LanguageCode(translation.language()));
        QMessageBox::warning(&window, QCoreApplication::translate("Settings", "语言"),
                             QCoreApplication::translate("Settings", "无法载入英文译文。"));
        return;
    }
    window.showLanguage(code);
    if (!RememberLanguage(*language, preferencesPath)) {
        QMessageBox::warning(
            &window, QCoreApplication::translate("Settings", "语言"),
            QCoreApplication::translate("Settings", "无法把语言的选择写入 %1，下次启动时不会记得。")
                .arg(QDir::toNativeSeparators(preferencesPath)));
    }
}

} // namespace

void FollowLanguageChoice(Form1& window, Translation& translation, const QString& preferencesPath) {
    window.showLanguage(LanguageCode(translation.language()));
    // The translation is captured by reference and must outlive the window's signals; main()
    // declares it before the window.
    QObject::connect(&window, &Form1::languageChosen, &window,
                     [&window, &translation, preferencesPath](const QString& code) {
                         Choose(window, translation, preferencesPath, code);
                     });
}

} // namespace cap
