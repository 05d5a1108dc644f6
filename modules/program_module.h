#pragma once
// The program's own loadable modules: libraries that only some runs need (the keyring, the
// command line's report), loaded when asked so that every other run is spared their start.

#include <QString>

class QLibrary;

namespace cap {

// Loads the module with the given file name from where it is installed, relative to the
// program (beside it on Windows), or, for a program run from the build tree, from
// buildPath; the library is kept for the process's life. Null when none loads, with the
// last loader's reason in why. Needs the application object, for the program's folder.
QLibrary* LoadProgramModule(const QString& fileName, const QString& buildPath,
                            QString* why = nullptr);

} // namespace cap
