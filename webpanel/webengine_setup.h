#pragma once

namespace cap {

// Prepares the process for Qt WebEngine. Call it in main() before the QApplication is
// created: the engine reads these settings once, when it starts.
void PrepareWebEngine();

} // namespace cap
