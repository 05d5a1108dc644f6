#include "modules/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <memory>
#include <vector>

namespace cap {

namespace {

QStringList ModuleCandidates(const QString& fileName, const QString& buildPath) {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList candidates = {program + QStringLiteral("/../" CAPCALC_MODULE_INSTALL_DIR "/") +
                                  fileName,
                              program + QLatin1Char('/') + fileName};
    if (!program.isEmpty() && QDir(program).canonicalPath().startsWith(
                                  QDir(QStringLiteral(CAPCALC_BUILD_DIR)).canonicalPath() + u'/')) {
        candidates.prepend(buildPath);
    }
    return candidates;
}

// Never unloaded nor destroyed: work of a module may still be running when its caller is
// gone. Held here, never freed, so that a leak checker sees the libraries held.
std::vector<QLibrary*>& LoadedModules() {
    static auto* loaded = new std::vector<QLibrary*>;
    return *loaded;
}

} // namespace

QLibrary* LoadProgramModule(const QString& fileName, const QString& buildPath, QString* why) {
    for (const QString& path : ModuleCandidates(fileName, buildPath)) {
        auto library = std::make_unique<QLibrary>(path);
        if (library->load()) {
            LoadedModules().push_back(library.release());
            return LoadedModules().back();
        }
        if (why) {
            *why = library->errorString();
        }
    }
    return nullptr;
}

} // namespace cap
