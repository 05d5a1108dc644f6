#pragma once
// Shared by the window's keystroke benchmarks: timing keys typed into a field, and the
// figures printed of them.

#include <QObject>

#include <chrono>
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

// Alternates typing "1" and Backspace into the focused field, so that every key changes
// the text, and returns each key's time in microseconds.
std::vector<double> TimeKeystrokes(QLineEdit* field, int keystrokes, Painting painting);

} // namespace cap::test
