#pragma once
// The window's inputs across runs: kept in preferences.ini when the window closes, put back
// when the next run makes it. A first start, or a file without them, shows the defaults.

#include "window/main/kept_inputs.h"

namespace cap {

class Form1;

// Puts back what the last run kept, and keeps the inputs again when the window closes. An
// exit whose inputs cannot be written says so.
void KeepInputsAcrossRuns(Form1& window, const QString& preferencesPath);

KeptInputs ReadKeptInputs(const QString& preferencesPath);
bool WriteKeptInputs(const KeptInputs& inputs, const QString& preferencesPath);

} // namespace cap
