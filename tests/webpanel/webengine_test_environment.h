#pragma once
// The process set-up for tests that run Qt WebEngine: a fresh temporary HOME and
// XDG_RUNTIME_DIR (mode 0700, as the engine demands), then the engine's own preparation.
// Create one in main() before the QApplication and keep it until the tests are done.

#include <QString>
#include <QTemporaryDir>

namespace cap::test {

class WebEngineTestEnvironment {
public:
    WebEngineTestEnvironment();

    bool isReady() const;
    QString homePath() const;

private:
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    bool m_ready = false;
};

} // namespace cap::test
