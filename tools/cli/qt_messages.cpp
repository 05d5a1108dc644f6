/*
 * Installs a handler for the whole process that writes Qt's critical and fatal messages to stderr
 * and drops debug, info and warning messages.
 */
#include "tools/cli/qt_messages.h"

#include <QString>
#include <QtGlobal>

#include <iostream>

namespace cap::cli {
namespace {

void CriticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

} // namespace

void KeepQtWarningsOffStderr() {
    qInstallMessageHandler(CriticalOnly);
}

} // namespace cap::cli
