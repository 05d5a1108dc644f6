#pragma once
// Shared by the window's keystroke benchmarks: timing keys typed into a field, and the
// figures printed of them.

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

namespace cap::test {

// Before the QApplication: the offscreen platform unless another is named, and the web
// engine's preparation.
void PrepareBenchProcess();

// Shows the window and waits until it is exposed; says so on stderr when it is not.
bool ShownForBench(QWidget& window);

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d);

struct Figures {
    double median;
    double p90;
    double max;
    double p99 = 0;
};

Figures Summarise(std::vector<double> us);

enum class Painting {
    Between,  // painting runs between keys, outside the measurement
    Included, // each measurement runs until the window's painting is done
};

// Counts the paint events of the widgets it is installed on as an event filter.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Processes events until done() or ms have passed; gives done().
bool WaitFor(const std::function<bool()>& done, int ms);

// Both loops focus the field with the cursor at its end, then type "1" and Backspace by
// turns, so that every key changes the text.

// Each key's time in microseconds, for a window that has answered once its handling returns.
std::vector<double> TimeKeystrokes(QLineEdit* field, int keystrokes, Painting painting);

struct AnsweredKeystrokes {
    std::vector<double> handling; // us, the key's handling on the GUI thread
    std::vector<double> answered; // us, from the key to its answer
};

// For a window that answers a key later, from a thread's result: after each key, waits
// until answers() has grown, at most timeoutMs a key. Nothing (said on stderr) when an
// answer does not come.
std::optional<AnsweredKeystrokes> TimeAnsweredKeystrokes(QLineEdit* field, int keystrokes,
                                                         const std::function<int()>& answers,
                                                         int timeoutMs);

// The window's field of that objectName; null where there is none.
QLineEdit* FieldNamed(QWidget& window, const char* name);
// Replaces the field's text by typing the new one.
void TypeReplacing(QLineEdit* field, const char* text);

// Activates the window, puts the cursor at the field's end, and times that many keys there,
// each until the windows have painted.
Figures TimePaintedKeystrokes(QWidget& window, QLineEdit* field, int keystrokes);

// One line of figures: median, p90, p99 and the longest.
void PrintFigures(const char* what, const Figures& figures);

} // namespace cap::test
