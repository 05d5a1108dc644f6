/*
 * Reports a process's peak memory on standard output, either at a window's first paint or at once
 * when the caller asks. For the first, an event filter on the window spots the paint and queues
 * the report to the event loop, which must therefore be running.
 */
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
            // Skips the six characters of "VmHWM:"; stol passes over the blanks and stops before
            // the unit.
            return std::stol(line.substr(6));
        }
    }
#endif
    return -1;
}

void Report(const char* what) {
    std::printf("%s %ld\n", what, PeakResidentKb());
    // Piped output is buffered in blocks; without the flush a reading parent would get the line
    // late.
    std::fflush(stdout);
}

class FirstPaint : public QObject {
public:
    FirstPaint(QObject* parent, AfterShown after) : QObject(parent), m_after(after) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // After the paint has finished and reached the screen.
            QTimer::singleShot(0, [after = m_after] {
                Report("shown");
                if (after == AfterShown::Quit) {
                    QCoreApplication::quit();
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    AfterShown m_after;
    bool m_seen = false;
};

} // namespace

void ReportWhenShown(QWidget* window, AfterShown after) {
    // The window is the filter's parent and deletes it.
    window->installEventFilter(new FirstPaint(window, after));
}

void ReportAndQuit(const char* what) {
    Report(what);
    QCoreApplication::quit();
}

} // namespace cap::test
