#pragma once
// The command line's messages in the language the window would speak: the user's choice
// from the window, else the settings file's default.

namespace cap::cli {

// Once a Qt application exists; the translation stays in effect until the process ends.
void SpeakChosenLanguage();

} // namespace cap::cli
