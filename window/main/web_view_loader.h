#pragma once
// The web engine's view for the panel, from the module that holds the engine.

class QWidget;

namespace cap {

// Loads the module on first use and makes a view; null, with a warning, when the module
// cannot be loaded (the panel then stays empty and the calculator works as ever).
QWidget* LoadWebView();

} // namespace cap
