#include "catalogue/keyring_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <memory>
#include <mutex>

namespace cap {

namespace {

// Where it is installed relative to the program (beside it on Windows), and, for a program
// run from the build tree only, where the build put it.
QStringList ModuleCandidates() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList candidates = {program + QStringLiteral("/../" CAPCALC_KEYRING_INSTALL_DIR
                                                       "/" CAPCALC_KEYRING_MODULE_NAME),
                              program + QStringLiteral("/" CAPCALC_KEYRING_MODULE_NAME)};
    if (!program.isEmpty() && QDir(program).canonicalPath().startsWith(
                                  QDir(QStringLiteral(CAPCALC_BUILD_DIR)).canonicalPath() + u'/')) {
        candidates.prepend(QStringLiteral(CAPCALC_KEYRING_BUILD_PATH));
    }
    return candidates;
}

// Never unloaded nor destroyed: jobs may still be running when the caller is gone. Held here
// for the life of the process rather than lost, which a leak checker would report.
QLibrary* g_keyringModule = nullptr;

KeyringFunctions Load() {
    for (const QString& path : ModuleCandidates()) {
        auto library = std::make_unique<QLibrary>(path);
        if (library->load()) {
            KeyringFunctions functions{
                reinterpret_cast<KeyringReadFunction>(library->resolve(kKeyringReadSymbol)),
                reinterpret_cast<KeyringWriteFunction>(library->resolve(kKeyringWriteSymbol))};
            if (functions.read && functions.write) {
                g_keyringModule = library.release();
                return functions;
            }
            library->unload();
        }
    }
    return {};
}

} // namespace

const KeyringFunctions* LoadKeyringModule() {
    static std::once_flag once;
    static KeyringFunctions functions;
    std::call_once(once, [] { functions = Load(); });
    return functions.read ? &functions : nullptr;
}

} // namespace cap
