/*
 * Looks up the chosen language from the settings and the preferences beside them and applies it.
 */
#include "tools/cli/cli_language.h"

#include "settings/language.h"
#include "settings/settings.h"

namespace cap::cli {

void SpeakChosenLanguage() {
    const QString settings = DefaultSettingsPath();
    ApplyForTheApplication(ChosenLanguage(settings, PreferencesPathBeside(settings)));
}

} // namespace cap::cli
