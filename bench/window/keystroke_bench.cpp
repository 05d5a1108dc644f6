// One keystroke in txt_C, from the key press to the return of all its handling: the pass,
// every result field and both minutes labels. Alternates typing "1" and Backspace, so that
// every key changes the text; painting runs between keys, outside the measurement. Prints the
// median over 1,000 keystrokes (goal: under 200 us), beside the engine's pass alone on a
// table of texts.

#include "keystroke_timing.h"

#include "engine/recalculation.h"
#include "engine/table_field_store.h"
#include "window/main/form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

constexpr int kKeystrokes = 1000;

std::vector<double> TimeEnginePasses() {
    cap::TableFieldStore fields;
    fields.setSingleCellSelected(true);
    cap::Calculator calculator(fields);
    calculator.ChooseUnit(1);
    std::vector<double> us;
    us.reserve(kKeystrokes);
    for (int i = 0; i < kKeystrokes; ++i) {
        fields.setText("txt_C", i % 2 == 0 ? "100001" : "10000");
        const Clock::time_point start = Clock::now();
        calculator.Recalculate();
        us.push_back(Micros(Clock::now() - start));
    }
    return us;
}

// After an even number of keys txt_C holds its start text again; the results must match.
bool ResultsUpToDate(const Form1& window) {
    const auto text = [&](const char* name) {
        return window.findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    const auto caption = [&](const char* name) {
        return window.findChild<QLabel*>(QLatin1String(name))->text();
    };
    return text("txt_C") == QLatin1String("10000") &&
           text("txtCt") == QLatin1String("40.0000000") &&
           text("txtfdt") == QLatin1String("39.9098000") &&
           caption("lbcdt") == QStringLiteral("0.7分钟") &&
           caption("lbfdt") == QStringLiteral("0.7分钟");
}

} // namespace

int main(int argc, char** argv) {
    PrepareBenchProcess();
    QApplication app(argc, argv);

    Form1 window({}, {}, {}, {}); // no site host: the panel loads nothing
    if (!ShownForBench(window)) {
        return 1;
    }
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("txt_C"));
    const Figures keys = Summarise(TimeKeystrokes(field, kKeystrokes, Painting::Between));
    const Figures engine = Summarise(TimeEnginePasses());
    std::printf("keystroke in txt_C to the end of its handling, %d keystrokes\n", kKeystrokes);
    std::printf("  window: median %6.1f us  p90 %6.1f us  max %7.1f us  (goal: median < 200 us)\n",
                keys.median, keys.p90, keys.max);
    std::printf("  engine pass alone, table of texts: median %6.2f us  p90 %6.2f us\n",
                engine.median, engine.p90);
    const bool ok = ResultsUpToDate(window);
    std::printf("  results after the run: %s\n", ok ? "up to date" : "WRONG");
    return ok ? 0 : 1;
}
