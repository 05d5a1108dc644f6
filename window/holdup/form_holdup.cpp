/*
 * Lays out four panes in a grid and runs the hold-up analysis through them. Each run takes the
 * main window's values and the document's options, keeps them with the outcome in m_lastInputs and
 * m_lastResult, and passes the outcome on to the results, chart and verdict. Changing the language
 * and filling the report work from that stored pair without a new analysis, so both match the last
 * run.
 */
#include "window/holdup/form_holdup.h"

#include "engine/holdup_curve.h"
#include "window/analysis/design_document.h"
#include "window/holdup/holdup_chart.h"
#include "window/holdup/holdup_inputs.h"
#include "window/holdup/holdup_results.h"
#include "window/holdup/holdup_verdict.h"
#include "window/holdup/holdup_window_fit.h"
#include "window/main/form1.h"
#include "window/shared/settled_painting.h"

#include <QCoreApplication>
#include <QGridLayout>

#include <initializer_list>

namespace cap {
namespace {

QString WindowTitle() {
    return QCoreApplication::translate("FormHoldup", "备电分析");
}

} // namespace

FormHoldup::FormHoldup(Form1& mainWindow)
    : AnalysisWindow(mainWindow, "FormHoldup"),
      m_inputs(new HoldupInputPane(mainWindow.designDocument(), this)),
      m_results(new HoldupResultPane(this)), m_chart(new HoldupChart(this)),
      m_verdict(new HoldupVerdict(this)) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_inputs, 0, 0);
    grid->addWidget(m_chart, 0, 1);
    grid->addWidget(m_results, 1, 0, 1, 2);
    grid->addWidget(m_verdict, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    connect(m_inputs, &HoldupInputPane::followingReset, this, &FormHoldup::analyse);
    followWhileShown([this] { analyse(); });
    setWindowTitle(WindowTitle());
    // The chart is left out because it sits in column 1, the one that stretches, and so takes up
    // the spare width.
    for (QWidget* panel : std::initializer_list<QWidget*>{m_inputs, m_results, m_verdict}) {
        KeepWidths(*panel);
    }
}

// The panes' texts were set once; the results are shown again rather than analysed anew,
// so that a closed window does not start following.
void FormHoldup::retranslate() {
    setWindowTitle(WindowTitle());
    m_inputs->retranslate();
    m_results->retranslate();
    // Must follow the results' own retranslation, which shows their general wording again.
    sayInputProblem();
    m_chart->retranslate();
    m_verdict->retranslate();
}

// An input that holds no number is named as such rather than by the value it was read as.
void FormHoldup::sayInputProblem() {
    if (const std::optional<QString> words = m_inputs->notANumberWords(m_lastResult.problem)) {
        m_results->sayProblem(*words);
    }
}

void FormHoldup::analyse() {
    const MainWindowValues values = m_main.windowValues();
    // Comes before the options are read below, so that this run sees the voltages just followed.
    // In single-cell mode the cell voltage is followed, otherwise the module voltage.
    m_inputs->follow(values.singleCell ? values.cellVoltage : values.moduleVoltage,
                     values.cutoffVoltage);
    m_lastInputs = {values, m_main.designDocument().holdupOptions()};
    m_lastResult = AnalyseHoldup(m_lastInputs);
    m_results->showResult(m_lastResult);
    sayInputProblem();
    m_chart->plot(m_lastResult, values.dischargeCurrent, m_lastInputs.options.requiredTime);
    m_verdict->showVerdict(m_lastResult, m_lastInputs.options.requiredTime);
    LayOutNow();
}

ReportHoldup FormHoldup::reportPart() const {
    ReportHoldup part{m_lastInputs, m_lastResult, {}, m_chart->hiddenLines()};
    // After a failed analysis the curves stay empty, while the inputs and the problem still reach
    // the report.
    if (m_lastResult.problem == HoldupProblem::None) {
        SampleHoldupCurves(m_lastResult, m_lastInputs.window.dischargeCurrent, kDefaultCurvePoints,
                           part.curves);
    }
    return part;
}

void FormHoldup::addReportPart(ReportContent& content) const {
    content.holdup = reportPart();
}

} // namespace cap
