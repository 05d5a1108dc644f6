#include "app/quiet_start.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

namespace cap {

namespace {

QtMessageHandler g_nextHandler = nullptr;

bool DiagnosticsRequested() {
    return qEnvironmentVariableIsSet("QT_LOGGING_RULES") ||
           qEnvironmentVariableIntValue("CAPCALC_DEBUG") != 0;
}

// Qt tells, once a run, that it falls back to a runtime folder of its own when a session
// without XDG_RUNTIME_DIR starts the program; the fallback is sound and nothing to act on.
bool IsFallbackNote(QtMsgType type, const QString& message) {
    return type == QtWarningMsg &&
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void QuietMessageHandler(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (IsFallbackNote(type, message)) {
        return;
    }
    g_nextHandler(type, context, message);
}

// Chromium logs to stderr on its own, past Qt's logging: only its fatal lines are kept.
void QuietChromium() {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--log-level")) {
        flags.append(flags.isEmpty() ? "" : " ").append("--log-level=3");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
}

} // namespace

void QuietStart() {
    if (DiagnosticsRequested()) {
        return;
    }
    // Information and debug lines (the web engine's start-up report, its note on the
    // sandbox) stay back; warnings and errors of every category still print, but for the
    // web page's console ("js"), whose scripts are the site's or the engine's error page's,
    // nothing the user could act on.
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false\njs=false"));
    g_nextHandler = qInstallMessageHandler(QuietMessageHandler);
    QuietChromium();
}

} // namespace cap
