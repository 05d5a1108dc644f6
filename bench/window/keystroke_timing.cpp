#include "keystroke_timing.h"

#include "webpanel/webengine_setup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace cap::test {

namespace {

// A change schedules its repaint through posted events that post further ones (a chart's
// scene, then its view); a few rounds see the chain through.
constexpr int kPaintRounds = 3;

void Paint() {
    for (int i = 0; i < kPaintRounds; ++i) {
        QCoreApplication::processEvents();
    }
}

} // namespace

void PrepareBenchProcess() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareWebEngine();
}

bool ShownForBench(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window %s was not shown\n", qPrintable(window.objectName()));
        return false;
    }
    return true;
}

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

Figures Summarise(std::vector<double> us) {
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 9 / 10], us.back(), us[us.size() * 99 / 100]};
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++paints;
    }
    return QObject::eventFilter(watched, event);
}

std::vector<double> TimeKeystrokes(QLineEdit* field, int keystrokes, Painting painting) {
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(keystrokes));
    for (int i = 0; i < keystrokes; ++i) {
        const Qt::Key key = i % 2 == 0 ? Qt::Key_1 : Qt::Key_Backspace;
        const Clock::time_point start = Clock::now();
        QTest::keyPress(field, key);
        if (painting == Painting::Included) {
            Paint();
        }
        us.push_back(Micros(Clock::now() - start));
        QTest::keyRelease(field, key);
        Paint();
    }
    return us;
}

} // namespace cap::test
