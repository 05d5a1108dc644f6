/*
 * Looks up the keyring module's two entry points once per process. Threads that ask at the same
 * time wait for that one attempt, and its result, a failure included, stands until the program
 * ends.
 */
#include "catalogue/keyring_module.h"

#include "modules/program_module.h"

#include <QLibrary>

#include <mutex>

namespace cap {

namespace {

KeyringFunctions Load() {
    QLibrary* library = LoadProgramModule(QStringLiteral(CAPCALC_KEYRING_MODULE_NAME),
                                          QStringLiteral(CAPCALC_KEYRING_BUILD_PATH));
    if (!library) {
        return {};
    }
    return {reinterpret_cast<KeyringReadFunction>(library->resolve(kKeyringReadSymbol)),
            reinterpret_cast<KeyringWriteFunction>(library->resolve(kKeyringWriteSymbol))};
}

} // namespace

const KeyringFunctions* LoadKeyringModule() {
    static std::once_flag once;
    static KeyringFunctions functions;
    std::call_once(once, [] { functions = Load(); });
    // Both or nothing: a module that exports only one of the two symbols counts as not loaded.
    return functions.read && functions.write ? &functions : nullptr;
}

} // namespace cap
