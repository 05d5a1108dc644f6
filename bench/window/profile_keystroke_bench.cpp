// The load profile window with 1,000 steps open beside the hold-up analysis: a keystroke in
// the main window until every window has painted (the profile's chart included), against the
// same keystroke with only the hold-up analysis open, in one run; and an edit of one step's
// seconds committed in the table (as its cell editor commits it on Enter) until painted. The
// bank is one 15 F cell from 5 V; the steps are 10 ms of 0.3 A and 10 ms of rest by turns.
// Prints the median, 90th and 99th percentiles over 1,000 each (goal: the 99th percentile
// under one 60 Hz frame, 16.7 ms).

#include "keystroke_timing.h"

#include "window/holdup/form_holdup.h"
#include "window/main/form1.h"
#include "window/profile/form_load_profile.h"
#include "window/profile/load_steps.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <cstdio>

using namespace cap;
using namespace cap::test;

namespace {

constexpr int kKeystrokes = 1000;
constexpr int kSteps = 1000;
// A change reaches the chart's view through posted events that post further ones.
constexpr int kPaintRounds = 3;

void ChooseCell(Form1& window) {
    QWidget* unit = window.findChild<QWidget*>(QStringLiteral("opC_0"));
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Space);
    for (const auto& [name, text] : {std::pair{"txt_C", "15"}, {"txtV_c", "5"}, {"txtEsr", "0"}}) {
        TypeReplacing(FieldNamed(window, name), text);
    }
}

QString Steps() {
    QString text;
    for (int i = 0; i < kSteps; ++i) {
        text += i % 2 == 0 ? QStringLiteral("0.01,current,0.3\n") : QStringLiteral("0.01,rest\n");
    }
    return text;
}

// The first step's seconds set to 0.01 and 0.02 by turns, each until painted.
Figures TimeStepEdits(QTableWidget* table) {
    std::vector<double> us;
    us.reserve(kKeystrokes);
    for (int i = 0; i < kKeystrokes; ++i) {
        const Clock::time_point start = Clock::now();
        table->item(0, 0)->setText(i % 2 == 0 ? QStringLiteral("0.02") : QStringLiteral("0.01"));
        for (int round = 0; round < kPaintRounds; ++round) {
            QCoreApplication::processEvents();
        }
        us.push_back(Micros(Clock::now() - start));
    }
    return Summarise(us);
}

} // namespace

int main(int argc, char** argv) {
    PrepareBenchProcess();
    QApplication app(argc, argv);

    Form1 window({}, {}, {}, {}); // no site host: the panel loads nothing
    if (!ShownForBench(window)) {
        return 1;
    }
    ChooseCell(window);
    FormHoldup* holdup = &OpenWindow<FormHoldup>(window);
    if (!ShownForBench(*holdup)) {
        return 1;
    }
    TypeReplacing(FieldNamed(*holdup, "in_from"), "5");
    TypeReplacing(FieldNamed(*holdup, "in_to"), "4");
    QLineEdit* esr = FieldNamed(window, "txtEsr");
    const Figures holdupOnly = TimePaintedKeystrokes(window, esr, kKeystrokes);

    FormLoadProfile* profile = &OpenWindow<FormLoadProfile>(window);
    if (!ShownForBench(*profile)) {
        return 1;
    }
    profile->stepEditor().pasteText(Steps());
    PaintCounter chartPaints;
    profile->findChild<QAbstractScrollArea*>(QStringLiteral("profileChart"))
        ->viewport()
        ->installEventFilter(&chartPaints);
    const Figures both = TimePaintedKeystrokes(window, esr, kKeystrokes);
    const Figures edits = TimeStepEdits(profile->findChild<QTableWidget*>(QStringLiteral("steps")));

    std::printf("%d keystrokes or edits each, until every window has painted\n", kKeystrokes);
    PrintFigures("txtEsr, hold-up analysis open (baseline)", holdupOnly);
    PrintFigures("txtEsr, and the load profile, 1,000 steps", both);
    PrintFigures("a step's seconds edited in the profile's table", edits);
    std::printf(" the profile window's part of a keystroke: median %.1f us, p99 %.1f us\n",
                both.median - holdupOnly.median, both.p99 - holdupOnly.p99);
    std::printf(" p99: keystroke %.2f ms, step edit %.2f ms  (goal: < 16.7 ms)\n", both.p99 / 1000,
                edits.p99 / 1000);
    std::printf(" profile chart repaints: %.2f per keystroke or edit\n",
                static_cast<double>(chartPaints.paints) / (2 * kKeystrokes));
    const QString verdict = profile->findChild<QLabel*>(QStringLiteral("profile_verdict"))->text();
    const bool ok = verdict.startsWith(QStringLiteral("新电容组：全程带载"));
    std::printf(" profile after the run: %s (%s)\n", ok ? "up to date" : "WRONG",
                qPrintable(verdict.section(QLatin1Char('\n'), 0, 0)));
    return ok ? 0 : 1;
}
