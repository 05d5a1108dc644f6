#pragma once
// The window's 视图 → 语言 entries, put into effect: the program speaks the chosen
// language at once and remembers it for the next start.

#include "settings/language.h"

namespace cap {

class Form1;

// Shows the language in effect as checked, and from then on switches to and remembers what
// the user chooses. A choice that cannot be remembered is said so; it holds all the same.
void FollowLanguageChoice(Form1& window, Translation& translation, const QString& preferencesPath);

} // namespace cap
