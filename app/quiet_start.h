#pragma once

namespace cap {

// A normal start prints nothing: Qt's notes on its own fallbacks, the web engine's start-up
// report, the web page's console messages and Chromium's GPU lines are kept back. They come back as
// usual when the user asks for diagnostics: QT_LOGGING_RULES set (Qt's convention) or
// CAPCALC_DEBUG=1. Call it in main() before the QApplication exists, since the web engine reads its
// flags when it starts.
void QuietStart();

} // namespace cap
