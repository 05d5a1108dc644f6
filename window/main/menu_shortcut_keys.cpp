#include "window/main/menu_shortcut_keys.h"

#include "window/main/application_filter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace cap {
namespace {

bool OwnsKey(const QAction* action, const QKeySequence& key);

bool MenuOwnsKey(const QMenu* menu, const QKeySequence& key) {
    for (const QAction* action : menu->actions()) {
        if (OwnsKey(action, key)) {
            return true;
        }
    }
    return false;
}

bool OwnsKey(const QAction* action, const QKeySequence& key) {
    if (!action->isEnabled()) {
        return false;
    }
    if (const QMenu* menu = action->menu()) {
        return MenuOwnsKey(menu, key);
    }
    return action->shortcuts().contains(key);
}

class MenuShortcutKeys : public QObject {
public:
protected:
    // Left unaccepted, the override lets Qt's shortcut map have the key; the widget then
    // never sees it as a key press. Where no shortcut can take it (its window is blocked by
    // a modal dialog), the key still comes to the widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            IsMenuShortcut(static_cast<const QKeyEvent&>(*event))) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool IsMenuShortcut(const QKeyEvent& key) {
    // Plain typing is never a menu's: the keys of text and the keys that move in it.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if ((modifiers & ~Qt::ShiftModifier) == Qt::NoModifier && key.key() < Qt::Key_F1) {
        return false;
    }
    const QKeySequence sequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key.key())));
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            for (const QAction* action : bar->actions()) {
                if (OwnsKey(action, sequence)) {
                    return true;
                }
            }
        }
    }
    return false;
}

void LetMenuShortcutsPassFields() {
    InstallApplicationFilterOnce("capcalcMenuShortcutKeys", [] { return new MenuShortcutKeys; });
}

} // namespace cap
