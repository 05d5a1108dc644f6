#pragma once
// The entry of the web view module: makes the engine's view as a child of parent. Looked up
// by name; the panel then speaks to the view through its Qt properties and signals (url,
// loadFinished), so that nothing else of the engine is linked into the program.

class QWidget;

namespace cap {

using CreateWebViewFunction = QWidget* (*)(QWidget* parent);
inline constexpr char kCreateWebViewSymbol[] = "CapcalcCreateWebView";

} // namespace cap
