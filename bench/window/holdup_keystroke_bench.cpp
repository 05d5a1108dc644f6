// One keystroke in the main window with the hold-up analysis window open, beside the same
// keystroke with it closed, in one run: the time to the return of the key's handling (the
// pass, the analysis, its texts and the chart's new points), and the time until both
// windows have painted, the chart included. Two fields: txt_C, where each key changes the
// capacitance tenfold and so the chart's time scale, and txtEsr, where the scales stay.
// Prints the medians over 1,000 keystrokes each (goal: the analysis window's part under
// 2 ms) and the chart's repaints per keystroke.

#include "keystroke_timing.h"

#include "window/holdup/form_holdup.h"
#include "window/main/form1.h"

#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <cstdio>

using namespace cap;
using namespace cap::test;

namespace {

constexpr int kKeystrokes = 1000;

struct Run {
    Figures handled;
    Figures painted;
};

Run TimeBoth(Form1& window, QLineEdit* field) {
    window.activateWindow();
    return {Summarise(TimeKeystrokes(field, kKeystrokes, Painting::Between)),
            Summarise(TimeKeystrokes(field, kKeystrokes, Painting::Included))};
}

struct FieldRuns {
    const char* name;
    const char* what;
    Run closed;
    Run open;
};

void Print(const char* what, const Figures& f) {
    std::printf("  %-44s median %7.1f us  p90 %7.1f us  max %8.1f us\n", what, f.median, f.p90,
                f.max);
}

// After an even number of keys txt_C holds its start text again: 10000 uF at 400 V, 10 W.
bool AnalysisUpToDate(const cap::FormHoldup& form) {
    const auto out = [&](const char* key) {
        return form.findChild<QLabel*>(QStringLiteral("out_") + QLatin1String(key))->text();
    };
    return out("capacitance_F") == QStringLiteral("0.01000 F") &&
           out("holdup_s") == QStringLiteral("80.00 s");
}

} // namespace

int main(int argc, char** argv) {
    PrepareBenchProcess();
    QApplication app(argc, argv);

    Form1 window({}, {}, {}, {}); // no site host: the panel loads nothing
    if (!ShownForBench(window)) {
        return 1;
    }
    std::array<FieldRuns, 2> fields{FieldRuns{"txt_C", "time scale changes with every key", {}, {}},
                                    FieldRuns{"txtEsr", "scales stay", {}, {}}};
    const auto field = [&](const char* name) {
        return window.findChild<QLineEdit*>(QLatin1String(name));
    };
    for (FieldRuns& f : fields) {
        f.closed = TimeBoth(window, field(f.name));
    }

    cap::FormHoldup* form = &cap::OpenWindow<cap::FormHoldup>(window);
    if (!ShownForBench(*form)) {
        return 1;
    }
    PaintCounter counter;
    form->findChild<QChartView*>()->viewport()->installEventFilter(&counter);
    for (FieldRuns& f : fields) {
        f.open = TimeBoth(window, field(f.name));
    }

    for (const FieldRuns& f : fields) {
        std::printf("keystroke in %s (%s), %d keystrokes a row\n", f.name, f.what, kKeystrokes);
        std::printf(" analysis window closed:\n");
        Print("to the end of the handling", f.closed.handled);
        Print("until painted", f.closed.painted);
        std::printf(" analysis window open (results and a 3 x 200-point chart):\n");
        Print("to the end of the handling", f.open.handled);
        Print("until painted, chart included", f.open.painted);
        std::printf(" the analysis window's part (medians): handling %.1f us, until painted"
                    " %.1f us  (goal: < 2000 us)\n",
                    f.open.handled.median - f.closed.handled.median,
                    f.open.painted.median - f.closed.painted.median);
    }
    std::printf("chart repaints: %.2f per keystroke\n",
                static_cast<double>(counter.paints) / (2 * kKeystrokes * fields.size()));
    const bool ok = AnalysisUpToDate(*form);
    std::printf(" analysis after the run: %s\n", ok ? "up to date" : "WRONG");
    return ok ? 0 : 1;
}
