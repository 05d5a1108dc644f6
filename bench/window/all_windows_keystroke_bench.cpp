// A keystroke with every analysis window open (the hold-up analysis, the life analysis with
// 10 rows, the selection over 100,000 parts, the bank design and the load profile with 100
// steps), until every window has painted, against the same keystroke with only the hold-up
// analysis open, in one run. The keys go into the main window's txtEsr and into the hold-up
// analysis's load power, each of which changes the hold-up and what follows it. The unsaved
// mark is followed as the program does (the design compared with the one saved on every
// keystroke). The selection ranks anew on a key in the load power, which it shares, and
// answers from its thread, mostly after the paint: its answers are counted, those that come
// before the paint are in the key's time, and their own time is window_select_keystroke_bench's.
// Prints the median, 90th and 99th percentiles (goal: the 99th percentile under one 60 Hz
// frame, 16.7 ms).
//
// usage: window_all_windows_keystroke_bench [keystrokes]   (default 1000 a field)

#include "keystroke_timing.h"
#include "life_bench_setup.h"
#include "selection_bench_catalogue.h"

#include "window/bank/form_bank.h"
#include "window/holdup/form_holdup.h"
#include "window/life/form_life.h"
#include "window/main/form1.h"
#include "window/profile/form_load_profile.h"
#include "window/profile/load_steps.h"
#include "window/select/form_select.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

constexpr int kSteps = 100;

// Pairs of 150 ms at 100 W and 50 ms at 20 A.
QString Steps() {
    QString text;
    for (int i = 0; i < kSteps; ++i) {
        text +=
            i % 2 == 0 ? QStringLiteral("0.15,power,100\n") : QStringLiteral("0.05,current,20\n");
    }
    return text;
}

template <typename Window> Window* Shown(Window* window) {
    if (window == nullptr || !ShownForBench(*window)) {
        std::exit(1);
    }
    return window;
}

struct AllWindows {
    FormLife* life;
    FormSelect* select;
    FormLoadProfile* profile;
};

// The charts' repaints of each window, which take most of a key's time.
struct ChartPaints {
    QWidget* window;
    std::unique_ptr<PaintCounter> counter;
};

std::vector<ChartPaints> CountChartPaints() {
    std::vector<ChartPaints> counted;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        auto counter = std::make_unique<PaintCounter>();
        for (QChartView* chart : window->findChildren<QChartView*>()) {
            if (chart->window() == window) { // not those of the windows it owns
                chart->viewport()->installEventFilter(counter.get());
            }
        }
        counted.push_back({window, std::move(counter)});
    }
    return counted;
}

void PrintChartPaints(const std::vector<ChartPaints>& counted, int keystrokes) {
    std::printf(" chart repaints per key:");
    for (const ChartPaints& c : counted) {
        std::printf(" %s %.2f", qPrintable(c.window->objectName()),
                    static_cast<double>(c.counter->paints) / keystrokes);
        c.counter->paints = 0;
    }
    std::printf("\n");
}

AllWindows OpenTheOthers(Form1& window) {
    FormLife* life = Shown(&OpenWindow<FormLife>(window));
    FillTenRowProfile(*life);
    FormSelect* select = Shown(&OpenWindow<FormSelect>(window));
    auto* status = select->findChild<QLabel*>(QStringLiteral("selectStatus"));
    if (!WaitFor([&] { return status->text().contains(QStringLiteral("读取 100000 个")); },
                 60'000)) {
        std::fprintf(stderr, "the parts were not read: %s\n", qPrintable(status->text()));
        std::exit(1);
    }
    Shown(&OpenWindow<FormBankDesign>(window));
    FormLoadProfile* profile = Shown(&OpenWindow<FormLoadProfile>(window));
    profile->stepEditor().pasteText(Steps());
    return {life, select, profile};
}

} // namespace

int main(int argc, char** argv) {
    PrepareBenchProcess();
    QApplication app(argc, argv);
    // Even, so that the fields end as they began.
    const int keystrokes = argc > 1 ? std::max(2, std::atoi(argv[1]) / 2 * 2) : 1000;

    QTemporaryDir folder;
    const QString file = MakeBenchCatalogue(folder);
    if (file.isEmpty()) {
        return 1;
    }
    Form1 window({}, {}, {}, BenchCatalogueSettings(file)); // no site host: no page loads
    if (!ShownWithWebEngineStarted(window)) {
        return 1;
    }
    ChooseLargeCell(window);
    FormHoldup* holdup = Shown(&OpenWindow<FormHoldup>(window));
    TypeReplacing(FieldNamed(*holdup, "in_power"), "1000");
    TypeReplacing(FieldNamed(*holdup, "in_time"), "6");
    TypeReplacing(FieldNamed(*holdup, "in_rth"), "3.2");
    window.takeDesignAsSaved();
    QLineEdit* esr = FieldNamed(window, "txtEsr");
    QLineEdit* power = FieldNamed(*holdup, "in_power");
    const Figures holdupOnly = TimePaintedKeystrokes(window, esr, keystrokes);

    const AllWindows all = OpenTheOthers(window);
    int rankings = 0;
    QObject::connect(all.select->findChild<QTableView*>(QStringLiteral("table"))->model(),
                     &QAbstractItemModel::modelReset, [&] { ++rankings; });
    const std::vector<ChartPaints> paints = CountChartPaints();
    const Figures mainField = TimePaintedKeystrokes(window, esr, keystrokes);
    const int mainRankings = rankings;
    PrintChartPaints(paints, keystrokes);
    const Figures holdupField = TimePaintedKeystrokes(*holdup, power, keystrokes);
    PrintChartPaints(paints, keystrokes);
    // Answers still on their way count for the keys that asked for them.
    WaitFor([] { return false; }, 500);
    const int holdupRankings = rankings - mainRankings;

    std::printf("%d keystrokes a field, until every window has painted\n", keystrokes);
    PrintFigures("txtEsr, hold-up analysis open (baseline)", holdupOnly);
    PrintFigures("txtEsr, every analysis window open", mainField);
    PrintFigures("hold-up in_power, every analysis window open", holdupField);
    std::printf(" every window open: median %.2f ms, p99 %.2f ms (txtEsr); median %.2f ms, "
                "p99 %.2f ms (in_power)  (goal: p99 < 16.7 ms)\n",
                mainField.median / 1000, mainField.p99 / 1000, holdupField.median / 1000,
                holdupField.p99 / 1000);
    std::printf(" selection rankings answered: %.2f per key in txtEsr, %.2f per key in in_power\n",
                static_cast<double>(mainRankings) / keystrokes,
                static_cast<double>(holdupRankings) / keystrokes);
    // After an even number of keys both fields hold their values again.
    const QString verdict = all.life->findChild<QLabel*>(QStringLiteral("life_verdict"))->text();
    const bool ok = esr->text() == QStringLiteral("0.0003") &&
                    power->text() == QStringLiteral("1000") &&
                    verdict.startsWith(QStringLiteral("满足备电要求直至第"));
    std::printf(" life analysis after the run: %s (%s)\n", ok ? "up to date" : "WRONG",
                qPrintable(verdict));
    return ok ? 0 : 1;
}
