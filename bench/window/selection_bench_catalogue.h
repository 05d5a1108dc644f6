#pragma once
// Shared by the selection window's benchmarks: a local catalogue of 100,000 parts of many
// sizes, voltages and suppliers (a few unusable), and the main window over it, shown with its
// web engine started, as when a user opens the selection.

#include "catalogue/catalogue_settings.h"

#include <QString>

class QTemporaryDir;

namespace cap {
class Form1;
}

namespace cap::test {

inline constexpr int kBenchParts = 100'000;

// The catalogue file made in the folder; empty (and a line on stderr) when it cannot be made.
QString MakeBenchCatalogue(const QTemporaryDir& folder);

// The settings that read that file only.
CatalogueSettings BenchCatalogueSettings(const QString& file);

// Shows the main window and waits until its web engine has started and settled: it starts
// after the window's first paint, for a tenth of a second on the GUI thread, long over when a
// user opens the selection.
bool ShownWithWebEngineStarted(Form1& window);

} // namespace cap::test
