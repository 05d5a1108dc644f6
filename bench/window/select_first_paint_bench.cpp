// The selection window's first paint: from the menu's call until the window and all its
// controls have been painted, over a local catalogue of 100,000 parts whose read starts with
// the window; beside the baseline of a bare window of the same size painted the same way (what
// the platform alone takes for a new window), in the same run. Each run makes the window anew
// and deletes it after its parts have arrived. The main window is shown, and its web panel
// started and settled, before the first run, as when a user opens the selection. Goal: the
// first paint within 30 ms.
//
// usage: window_select_first_paint_bench [runs]   (default 15)

#include "keystroke_timing.h"
#include "selection_bench_catalogue.h"

#include "window/main/form1.h"
#include "window/select/form_select.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>

using namespace cap;
using namespace cap::test;

namespace {

// The moment a new window's first paint is over: its own paint event starts the pass that
// paints its children, and a call queued from it runs once that pass is done. Watched on the
// application, so that a paint within show() is seen too.
class FirstPaint : public QObject {
public:
    FirstPaint(Clock::time_point start, const QWidget& mainWindow)
        : m_start(start), m_main(mainWindow) {}
    std::optional<double> micros;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (event->type() == QEvent::Paint && !m_queued && widget != nullptr &&
            widget->isWindow() && widget != &m_main) {
            m_queued = true;
            QTimer::singleShot(0, this, [this] { micros = Micros(Clock::now() - m_start); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Clock::time_point m_start;
    const QWidget& m_main;
    bool m_queued = false;
};

std::optional<double> TimeFirstPaint(const QWidget& mainWindow, const std::function<void()>& open) {
    FirstPaint probe(Clock::now(), mainWindow);
    QCoreApplication::instance()->installEventFilter(&probe);
    open();
    const bool painted = WaitFor([&] { return probe.micros.has_value(); }, 10'000);
    QCoreApplication::instance()->removeEventFilter(&probe);
    return painted ? probe.micros : std::nullopt;
}

void Print(const char* what, const Figures& f) {
    std::printf("  %-44s median %7.2f ms  p90 %7.2f ms  max %7.2f ms\n", what, f.median / 1000,
                f.p90 / 1000, f.max / 1000);
}

} // namespace

int main(int argc, char** argv) {
    PrepareBenchProcess();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;

    QTemporaryDir folder;
    const QString file = MakeBenchCatalogue(folder);
    if (file.isEmpty()) {
        return 1;
    }
    Form1 main({}, {}, {}, BenchCatalogueSettings(file)); // no site host: no page loads
    if (!ShownWithWebEngineStarted(main)) {
        return 1;
    }

    std::vector<double> selection;
    std::vector<double> bare;
    for (int run = 0; run < runs; ++run) {
        FormSelect* form = nullptr;
        const std::optional<double> shown =
            TimeFirstPaint(main, [&] { form = &OpenWindow<FormSelect>(main); });
        const auto* status = form->findChild<QLabel*>(QStringLiteral("selectStatus"));
        if (!shown || !WaitFor([&] { return status->text().contains(u'共'); }, 60'000)) {
            std::fprintf(stderr, "the selection window did not show its parts\n");
            return 1;
        }
        selection.push_back(*shown);
        const QSize size = form->size();
        delete form;

        QWidget window(&main, Qt::Window);
        const std::optional<double> baseline = TimeFirstPaint(main, [&] {
            window.resize(size);
            window.show();
        });
        if (!baseline) {
            return 1;
        }
        bare.push_back(*baseline);
    }
    std::printf("selection window's first paint, %d runs, %d parts in a local file\n", runs,
                kBenchParts);
    Print("selection window, its parts read meanwhile", Summarise(selection));
    Print("baseline: a bare window of the same size", Summarise(bare));
    std::printf("  (goal: the selection window within 30 ms)\n");
    return 0;
}
