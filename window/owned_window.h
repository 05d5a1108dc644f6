#pragma once
// The main window's tool windows: one of each kind, made on first use, owned by the main
// window, and shown, raised and activated on every call.

#include <QWidget>

namespace cap {

template <typename Window, typename Owner>
Window* ShowOwnedWindow(Owner& owner) {
    auto* window = owner.template findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new Window(owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace cap
