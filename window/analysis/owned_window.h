#pragma once
// The main window's tool windows: one of each kind, made on first use at its own size, owned
// by the main window, placed beside it (window_placement.h) whenever it opens, and shown,
// raised and activated on every call.

#include "window/analysis/window_placement.h"

#include <QTimer>
#include <QWidget>

namespace cap {

// The window of that kind, made (hidden) where there is none yet.
template <typename Window, typename Owner> Window& OwnedWindow(Owner& owner) {
    auto* window = owner.template findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new Window(owner);
        // Its own size, where the screen has room for it; Qt's default would take at most
        // two thirds of the screen.
        window->resize(window->sizeHint());
    }
    return *window;
}

// A window that opens anew (not one raised from behind others) opens beside the main window
// as it is now.
inline void ShowBesideMainWindow(QWidget& window, const QWidget& mainWindow) {
    if (!window.isVisible()) {
        PlaceBesideMainWindow(window, mainWindow);
        // Polished and laid out once shown, a window may ask for more room than it did: it
        // gets it where the screen has it, and stays wholly on it.
        QTimer::singleShot(0, &window, [&window, &mainWindow] {
            const QSize wanted = window.sizeHint();
            if (wanted.width() > window.width() || wanted.height() > window.height()) {
                window.resize(window.size().expandedTo(wanted));
                PlaceBesideMainWindow(window, mainWindow);
            }
        });
    }
    window.show();
    window.raise();
    window.activateWindow();
}

template <typename Window, typename Owner> Window* ShowOwnedWindow(Owner& owner) {
    Window* window = &OwnedWindow<Window>(owner);
    ShowBesideMainWindow(*window, owner);
    return window;
}

} // namespace cap
