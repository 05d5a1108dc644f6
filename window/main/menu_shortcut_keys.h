#pragma once
// The menu bar's shortcuts from wherever the keyboard is. A focused line edit claims keys
// such as Ctrl+E (its end-of-line key) before Qt looks at the shortcuts, so a menu shortcut
// would do nothing after typing. One filter on the application lets the menus' keys pass
// by the focused widget of any of the program's windows; every other key reaches it as
// before.

class QAction;
class QKeyEvent;

namespace cap {

// Installs the filter on the application, once however often it is called.
void LetMenuShortcutsPassFields();

// Whether a menu action in a menu bar of one of the program's windows owns the key.
bool IsMenuShortcut(const QKeyEvent& key);

} // namespace cap
