#include "tools/cli/cli_language.h"

#include "app/language.h"
#include "app/settings.h"

namespace cap::cli {

void SpeakChosenLanguage() {
    const QString settings = DefaultSettingsPath();
    ApplyForTheApplication(ChosenLanguage(settings, PreferencesPathBeside(settings)));
}

} // namespace cap::cli
