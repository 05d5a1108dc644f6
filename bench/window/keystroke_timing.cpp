/*
 * Sends synthetic keys to a line edit, times them on a steady clock and reduces the times to a few
 * figures. A benchmark prepares the process, makes its QApplication, shows a window and runs a
 * timing loop, whose microseconds go through Summarise to PrintFigures. The loops differ in where
 * the clock stops: after the key's handling, after some rounds of events, or once the caller's
 * answer count has grown.
 */
#include "keystroke_timing.h"

#include "webpanel/webengine_setup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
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

void FocusAtEnd(QLineEdit* field) {
    field->setFocus();
    // Clears any selection, so the first key adds to the text and Backspace takes off just that 1:
    // 10000, 100001, 10000.
    field->end(false);
    QCoreApplication::processEvents();
}

Qt::Key AlternatingKey(int i) {
    return i % 2 == 0 ? Qt::Key_1 : Qt::Key_Backspace;
}

} // namespace

void PrepareBenchProcess() {
    // QApplication picks its platform when constructed, so the variable must be set by then; an
    // empty one counts as unset.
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

// Needs at least one time. Sorts its own copy and picks elements without interpolating: 1000 times
// give indices 500, 900 and 990; 15 give 7, 13 and 14, where p99 is the longest.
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

bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    // Asked once more, so that an answer from the last round of events counts even when the time
    // is up.
    return done();
}

std::vector<double> TimeKeystrokes(QLineEdit* field, int keystrokes, Painting painting) {
    FocusAtEnd(field);
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(keystrokes));
    for (int i = 0; i < keystrokes; ++i) {
        const Qt::Key key = AlternatingKey(i);
        const Clock::time_point start = Clock::now();
        QTest::keyPress(field, key);
        if (painting == Painting::Included) {
            Paint();
        }
        us.push_back(Micros(Clock::now() - start));
        QTest::keyRelease(field, key);
        // Handles what the release and the key left pending, in both modes, to keep it out of the
        // next key's time.
        Paint();
    }
    return us;
}

std::optional<AnsweredKeystrokes> TimeAnsweredKeystrokes(QLineEdit* field, int keystrokes,
                                                         const std::function<int()>& answers,
                                                         int timeoutMs) {
    FocusAtEnd(field);
    AnsweredKeystrokes times;
    for (int i = 0; i < keystrokes; ++i) {
        // Read before the key, so an answer that arrives during the handling counts too.
        const int before = answers();
        const Clock::time_point start = Clock::now();
        QTest::keyClick(field, AlternatingKey(i));
        times.handling.push_back(Micros(Clock::now() - start));
        if (!WaitFor([&] { return answers() > before; }, timeoutMs)) {
            std::fprintf(stderr, "no answer to key %d\n", i);
            return std::nullopt;
        }
        times.answered.push_back(Micros(Clock::now() - start));
    }
    return times;
}

QLineEdit* FieldNamed(QWidget& window, const char* name) {
    return window.findChild<QLineEdit*>(QLatin1String(name));
}

void TypeReplacing(QLineEdit* field, const char* text) {
    field->selectAll();
    QTest::keyClicks(field, QString::fromUtf8(text));
}

Figures TimePaintedKeystrokes(QWidget& window, QLineEdit* field, int keystrokes) {
    // Another window opened since may be the active one, and focus set in an inactive window does
    // not take effect yet.
    window.activateWindow();
    field->setFocus();
    field->end(false);
    QCoreApplication::processEvents();
    return Summarise(TimeKeystrokes(field, keystrokes, Painting::Included));
}

void PrintFigures(const char* what, const Figures& figures) {
    std::printf("  %-46s median %7.1f us  p90 %7.1f us  p99 %7.1f us  max %8.1f us\n", what,
                figures.median, figures.p90, figures.p99, figures.max);
}

} // namespace cap::test
