#pragma once
// The main window's tool windows: one of each kind, made on first use at its own size and
// placed beside the main window wholly on the screen, owned by the main window, and shown,
// raised and activated on every call.

#include "window/holdup_window_fit.h"

#include <QWidget>

namespace cap {

// The window of that kind, made (hidden) where there is none yet.
template <typename Window, typename Owner>
Window& OwnedWindow(Owner& owner) {
    auto* window = owner.template findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new Window(owner);
        // Its own size, where the screen has room for it; Qt's default would take at most
        // two thirds of the screen.
        window->resize(window->sizeHint());
        PlaceBeside(*window, owner);
    }
    return *window;
}

template <typename Window, typename Owner>
Window* ShowOwnedWindow(Owner& owner) {
    Window* window = &OwnedWindow<Window>(owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace cap
