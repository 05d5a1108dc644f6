#include "window/main/web_view_loader.h"

#include "modules/program_module.h"
#include "webpanel/engine_view_module.h"

#include <QLibrary>
#include <QWidget>
#include <QtGlobal>

namespace cap {

namespace {

CreateWebViewFunction LoadModule() {
    QString why;
    QLibrary* module = LoadProgramModule(QStringLiteral(CAPCALC_WEBVIEW_MODULE_NAME),
                                         QStringLiteral(CAPCALC_WEBVIEW_BUILD_PATH), &why);
    auto function =
        module ? reinterpret_cast<CreateWebViewFunction>(module->resolve(kCreateWebViewSymbol))
               : nullptr;
    if (!function) {
        qWarning("capcalc: the web panel's module %s cannot be loaded: %s",
                 CAPCALC_WEBVIEW_MODULE_NAME, qPrintable(module ? module->errorString() : why));
    }
    return function;
}

} // namespace

// Loading it on a thread while the window is painted was tried: the two then contend for
// the process's memory map, and the first paint came later by more than the panel gained.
QWidget* LoadWebView() {
    static const CreateWebViewFunction create = LoadModule();
    return create ? create(nullptr) : nullptr;
}

} // namespace cap
