#include "webpanel/webengine_setup.h"

#include <QCoreApplication>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace cap {

namespace {

// Chromium refuses to start its sandbox as root. Only then is the sandbox turned off; a
// plain --no-sandbox on the command line would not reach the engine's own processes.
void DisableSandboxWhenRoot() {
#ifdef Q_OS_UNIX
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
#endif
}

} // namespace

void PrepareWebEngine() {
    DisableSandboxWhenRoot();
    // The engine shares its OpenGL context with the widgets; this must be set before the
    // application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace cap
