#include "window/holdup/form_holdup.h"

#include "engine/holdup_curve.h"
#include "window/analysis/design_document.h"
#include "window/analysis/owned_window.h"
#include "window/holdup/holdup_chart.h"
#include "window/holdup/holdup_inputs.h"
#include "window/holdup/holdup_results.h"
#include "window/holdup/holdup_verdict.h"
#include "window/holdup/holdup_window_fit.h"
#include "window/main/form1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>

#include <initializer_list>

namespace cap {
namespace {

QString WindowTitle() {
    return QCoreApplication::translate("FormHoldup", "备电分析");
}

} // namespace

FormHoldup::FormHoldup(Form1& mainWindow)
    : QWidget(&mainWindow, Qt::Window), m_main(mainWindow),
      m_inputs(new HoldupInputPane(mainWindow.designDocument(), this)),
      m_results(new HoldupResultPane(this)), m_chart(new HoldupChart(this)),
      m_verdict(new HoldupVerdict(this)) {
    setObjectName(QStringLiteral("FormHoldup"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_inputs, 0, 0);
    grid->addWidget(m_chart, 0, 1);
    grid->addWidget(m_results, 1, 0, 1, 2);
    grid->addWidget(m_verdict, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    connect(m_inputs, &HoldupInputPane::followingReset, this, &FormHoldup::analyse);
    setWindowTitle(WindowTitle());
    for (QWidget* panel : std::initializer_list<QWidget*>{m_inputs, m_results, m_verdict}) {
        KeepWidths(*panel);
    }
}

void FormHoldup::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

// The panes' texts were set once; the results are shown again rather than analysed anew,
// so that a closed window does not start following.
void FormHoldup::retranslate() {
    setWindowTitle(WindowTitle());
    m_inputs->retranslate();
    m_results->retranslate();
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
    m_inputs->follow(values.singleCell ? values.cellVoltage : values.moduleVoltage,
                     values.cutoffVoltage);
    m_lastInputs = {values, m_main.designDocument().holdupOptions()};
    m_lastResult = AnalyseHoldup(m_lastInputs);
    m_results->showResult(m_lastResult);
    sayInputProblem();
    m_chart->plot(m_lastResult, values.dischargeCurrent, m_lastInputs.options.requiredTime);
    m_verdict->showVerdict(m_lastResult, m_lastInputs.options.requiredTime);
    m_main.showDesignModified();
}

ReportHoldup FormHoldup::reportPart() const {
    ReportHoldup part{m_lastInputs, m_lastResult, {}, m_chart->hiddenLines()};
    if (m_lastResult.problem == HoldupProblem::None) {
        SampleHoldupCurves(m_lastResult, m_lastInputs.window.dischargeCurrent, kDefaultCurvePoints,
                           part.curves);
    }
    return part;
}

FormHoldup* HoldupWindowOf(const Form1& mainWindow) {
    return mainWindow.findChild<FormHoldup*>(QString(), Qt::FindDirectChildrenOnly);
}

std::optional<ReportHoldup> ShownHoldup(const Form1& mainWindow) {
    const FormHoldup* form = HoldupWindowOf(mainWindow);
    if (form == nullptr || !form->isVisible()) {
        return std::nullopt;
    }
    return form->reportPart();
}

void FormHoldup::showEvent(QShowEvent* event) {
    if (!m_following) {
        m_following = connect(&m_main, &Form1::recalculated, this, &FormHoldup::analyse);
        m_followingDocument =
            connect(&m_main.designDocument(), &DesignDocument::changed, this, &FormHoldup::analyse);
        analyse();
    }
    QWidget::showEvent(event);
}

void FormHoldup::hideEvent(QHideEvent* event) {
    // A minimised window is hidden too, by the system rather than by a close; it goes on
    // following, so that it shows the current values when it comes back.
    if (!isMinimized()) {
        disconnect(m_following);
        disconnect(m_followingDocument);
        m_following = {};
        m_followingDocument = {};
    }
    QWidget::hideEvent(event);
}

FormHoldup* ShowHoldupWindow(Form1& mainWindow) {
    return ShowOwnedWindow<FormHoldup>(mainWindow);
}

} // namespace cap
