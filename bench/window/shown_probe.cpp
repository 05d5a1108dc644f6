#include "shown_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <fstream>
#include <string>
#endif

namespace cap::test {

namespace {

// Peak resident set of this process in kB; -1 where the system does not tell.
long PeakResidentKb() {
#ifdef Q_OS_LINUX
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
#endif
    return -1;
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // After the paint has finished and reached the screen.
            QTimer::singleShot(0, [] {
                std::printf("shown %ld\n", PeakResidentKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

void ReportWhenShown(QWidget* window) {
    window->installEventFilter(new FirstPaint(window));
}

} // namespace cap::test
