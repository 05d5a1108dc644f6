// The selection window over a local catalogue of 100,000 parts: a keystroke in an input to
// the table updated with the new rank, beside the engine's ranking alone of the same
// requirement (the baseline: the same work without the window around it), and the GUI
// thread's longest gap between the ticks of a 1 ms timer while keys are typed, beside the
// same window left idle as long. Goals: keystroke to table under 50 ms; no gap over 16 ms.
// Also the read of the parts when the window opens, with the longest gap meanwhile.
//
// usage: window_select_keystroke_bench [keystrokes]   (default 200)

#include "keystroke_timing.h"
#include "selection_bench_catalogue.h"

#include "catalogue/local_catalogue.h"
#include "engine/selection.h"
#include "window/main/form1.h"
#include "window/select/form_select.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>

using namespace cap;
using namespace cap::test;

namespace {

// Ticks every millisecond and keeps the longest gap between two ticks.
class Ticker : public QObject {
public:
    Ticker() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, Micros(now - m_last));
            m_last = now;
        });
    }
    void start() {
        longest = 0;
        m_last = Clock::now();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    double longest = 0;

private:
    QTimer m_timer;
    Clock::time_point m_last;
};

void Print(const char* what, const Figures& f) {
    std::printf("  %-40s median %8.2f ms  p90 %8.2f ms  max %8.2f ms\n", what, f.median / 1000,
                f.p90 / 1000, f.max / 1000);
}

} // namespace

int main(int argc, char** argv) {
    PrepareBenchProcess();
    QApplication app(argc, argv);
    const int keystrokes = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;

    QTemporaryDir folder;
    const QString file = MakeBenchCatalogue(folder);
    if (file.isEmpty()) {
        return 1;
    }
    Form1 window({}, {}, {}, BenchCatalogueSettings(file)); // no site host: no page loads
    if (!ShownWithWebEngineStarted(window)) {
        return 1;
    }
    Ticker ticker;
    ticker.start();
    QElapsedTimer opening;
    opening.start();
    FormSelect* form = &OpenWindow<FormSelect>(window);
    const double madeMs = double(opening.nsecsElapsed()) / 1e6;
    if (!QTest::qWaitForWindowExposed(form)) {
        return 1;
    }
    const double exposedMs = double(opening.nsecsElapsed()) / 1e6;
    const double exposedGap = ticker.longest;
    ticker.longest = 0;
    auto* table = form->findChild<QTableView*>(QStringLiteral("table"));
    auto* status = form->findChild<QLabel*>(QStringLiteral("selectStatus"));
    if (!WaitFor([&] { return status->text().contains(QStringLiteral("读取 100000 个")); },
                 60'000)) {
        std::fprintf(stderr, "the parts were not read: %s\n", qPrintable(status->text()));
        return 1;
    }
    const double openMs = double(opening.nsecsElapsed()) / 1e6;
    ticker.stop();
    const double openingGap = ticker.longest;

    int resets = 0;
    QObject::connect(table->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QLineEdit* time = form->findChild<QLineEdit*>(QStringLiteral("in_time"));
    ticker.start();
    const std::optional<AnsweredKeystrokes> typed = TimeAnsweredKeystrokes(
        time, keystrokes, [&] { return resets; }, 10'000);
    ticker.stop();
    if (!typed) {
        return 1;
    }
    const std::vector<double>& toTable = typed->answered;
    const double typingGap = ticker.longest;
    const double typingMs = std::accumulate(toTable.begin(), toTable.end(), 0.0) / 1000;

    // The idle baseline: the same window, as long, without keys.
    ticker.start();
    WaitFor([] { return false; }, int(typingMs));
    ticker.stop();
    const double idleGap = ticker.longest;

    // The engine alone, on the GUI thread here, for the requirement the window holds.
    const LocalOutcome local = ReadLocalApprovedParts(file);
    const PreparedParts prepared = PrepareParts(local.parts);
    SelectionRequirement requirement;
    requirement.power = 10;
    requirement.requiredTime = time->text().toDouble();
    requirement.busVoltage =
        form->findChild<QLineEdit*>(QStringLiteral("in_bus"))->text().toDouble();
    requirement.cutoffVoltage =
        form->findChild<QLineEdit*>(QStringLiteral("in_to"))->text().toDouble();
    std::vector<double> engine;
    for (int k = 0; k < keystrokes; ++k) {
        requirement.requiredTime = k % 2 == 0 ? 101 : 10;
        const Clock::time_point start = Clock::now();
        const SelectionResult result = SelectParts(prepared, requirement);
        engine.push_back(Micros(Clock::now() - start));
        if (result.read != std::size_t(kBenchParts)) {
            return 1;
        }
    }

    std::printf("selection window, %d parts read from a local file, %d keystrokes in in_time\n",
                kBenchParts, keystrokes);
    std::printf("  opening: window made in %.1f ms and first painted at %.1f ms (longest"
                " GUI-thread gap %.2f ms, the first paint's);\n",
                madeMs, exposedMs, exposedGap / 1000);
    std::printf("  the parts read on a thread of their own, first table at %.1f ms (longest"
                " GUI-thread gap after the first paint %.2f ms)\n",
                openMs, openingGap / 1000);
    Print("keystroke to table updated", Summarise(toTable));
    Print("the key's handling on the GUI thread", Summarise(typed->handling));
    Print("baseline: the engine's ranking alone", Summarise(engine));
    std::printf("  longest GUI-thread gap: %.2f ms while typing, %.2f ms idle"
                "  (goal: <= 16 ms)\n",
                typingGap / 1000, idleGap / 1000);
    std::printf("  status: %s\n", qPrintable(status->text()));
    return 0;
}
