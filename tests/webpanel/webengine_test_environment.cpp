/*
 * Gives the process temporary folders through its environment variables before it prepares the web
 * engine.
 */
#include "webengine_test_environment.h"

#include "webpanel/webengine_setup.h"

#include <QFile>

namespace cap::test {

WebEngineTestEnvironment::WebEngineTestEnvironment() {
    // The chain stops at the first failure, so the variables are touched only once both folders
    // exist and the runtime folder is open to its owner alone.
    m_ready =
        m_home.isValid() && m_runtime.isValid() &&
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner) &&
        qputenv("HOME", QFile::encodeName(m_home.path())) &&
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    PrepareWebEngine();
}

bool WebEngineTestEnvironment::isReady() const {
    return m_ready;
}

QString WebEngineTestEnvironment::homePath() const {
    return m_home.path();
}

} // namespace cap::test
