// One keystroke in the main window with the life analysis window open beside the hold-up
// analysis, against the same keystroke with only the hold-up analysis open, in one run: the
// time until every window has painted, the life window's chart included. The bank is the
// large cell at 1 kW with a required time that it meets for part of its life, over a profile
// of 10 rows; the key goes into txtEsr, which changes the hold-up and the crossing with every
// key. Prints the median, 90th and 99th percentiles over 1,000 keystrokes each (goal: the
// 99th percentile with both windows under one 60 Hz frame, 16.7 ms).

#include "keystroke_timing.h"
#include "life_bench_setup.h"

#include "window/holdup/form_holdup.h"
#include "window/life/form_life.h"
#include "window/main/form1.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

using namespace cap;
using namespace cap::test;

namespace {

constexpr int kKeystrokes = 1000;
QString Out(const FormLife& life, const char* key) {
    return life.findChild<QLabel*>(QStringLiteral("out_") + QLatin1String(key))->text();
}

} // namespace

int main(int argc, char** argv) {
    PrepareBenchProcess();
    QApplication app(argc, argv);

    Form1 window({}, {}, {}, {}); // no site host: the panel loads nothing
    if (!ShownForBench(window)) {
        return 1;
    }
    ChooseLargeCell(window);
    FormHoldup* holdup = &OpenWindow<FormHoldup>(window);
    if (!ShownForBench(*holdup)) {
        return 1;
    }
    TypeReplacing(FieldNamed(*holdup, "in_power"), "1000");
    TypeReplacing(FieldNamed(*holdup, "in_time"), "6");
    TypeReplacing(FieldNamed(*holdup, "in_rth"), "3.2");
    QLineEdit* esr = FieldNamed(window, "txtEsr");
    const Figures holdupOnly = TimePaintedKeystrokes(window, esr, kKeystrokes);

    FormLife* life = &OpenWindow<FormLife>(window);
    if (!ShownForBench(*life)) {
        return 1;
    }
    FillTenRowProfile(*life);
    PaintCounter chartPaints;
    life->findChild<QAbstractScrollArea*>(QStringLiteral("lifeChart"))
        ->viewport()
        ->installEventFilter(&chartPaints);
    const Figures both = TimePaintedKeystrokes(window, esr, kKeystrokes);
    // As the program runs: the title's unsaved mark compares the design with the one saved
    // on every keystroke.
    window.takeDesignAsSaved();
    const Figures marked = TimePaintedKeystrokes(window, esr, kKeystrokes);

    std::printf("keystroke in txtEsr, %d keystrokes a row, until every window has painted\n",
                kKeystrokes);
    PrintFigures("hold-up analysis open (baseline)", holdupOnly);
    PrintFigures("and the life analysis, 10 rows, 100-point chart", both);
    std::printf(" the life window's part: median %.1f us, p99 %.1f us\n",
                both.median - holdupOnly.median, both.p99 - holdupOnly.p99);
    std::printf(" p99 with both windows: %.2f ms  (goal: < 16.7 ms)\n", both.p99 / 1000);
    PrintFigures("and the unsaved mark followed, as the program does", marked);
    std::printf(" the unsaved mark's part: median %.1f us, p99 %.1f us\n",
                marked.median - both.median, marked.p99 - both.p99);
    std::printf(" life chart repaints: %.2f per keystroke\n",
                static_cast<double>(chartPaints.paints) / kKeystrokes);
    // After an even number of keys txtEsr holds 0.0003 again: the crossing is inside the life.
    const QString verdict = life->findChild<QLabel*>(QStringLiteral("life_verdict"))->text();
    const bool ok = Out(*life, "rows") == QString::number(kBenchProfileRows) &&
                    verdict.startsWith(QStringLiteral("满足备电要求直至第"));
    std::printf(" life analysis after the run: %s (%s)\n", ok ? "up to date" : "WRONG",
                qPrintable(verdict));
    return ok ? 0 : 1;
}
