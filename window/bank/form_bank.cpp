/*
 * Joins the bank panes, chart and verdict to the engine's analysis. analyse() collects the main
 * window's values, the document's hold-up options and the pane's own options, and keeps the result
 * in m_last, m_lastOptions and m_withLoad. Translation and the report work from these three, so
 * they must change together.
 */
#include "window/bank/form_bank.h"

#include "window/analysis/design_document.h"
#include "window/bank/bank_chart.h"
#include "window/bank/bank_panes.h"
#include "window/life/life_words.h"
#include "window/main/form1.h"
#include "window/shared/scrolled_beside_layout.h"
#include "window/shared/settled_painting.h"
#include "window/shared/verdict_label.h"

#include <QCoreApplication>
#include <QLabel>

namespace cap {
namespace {

QString WindowTitle() {
    return QCoreApplication::translate("FormBank", "组件设计");
}

} // namespace

FormBankDesign::FormBankDesign(Form1& mainWindow)
    : AnalysisWindow(mainWindow, "FormBankDesign"),
      m_inputs(new BankInputPane(this, BankInputScope::Design, &mainWindow.designDocument())),
      m_results(new BankResultPane(this)), m_verdict(MakeVerdictLabel(this, "bank_verdict")),
      m_chart(new BankChart(this)) {
    LayOutScrolledBeside(*this, {{m_inputs}, {nullptr, 1}},
                         {{m_verdict}, {m_results}, {m_chart, 1}});
    // Set up once the panes, chart and label exist, since analyse() writes to all of them.
    followWhileShown([this] { analyse(); });
    setWindowTitle(WindowTitle());
}

void FormBankDesign::analyse() {
    HoldupInputs inputs;
    inputs.window = m_main.windowValues();
    inputs.options = m_main.designDocument().holdupOptions();
    m_lastOptions = m_inputs->options();
    m_last = AnalyseBankDesign(inputs, m_lastOptions, BankLoad::Given);
    m_withLoad = true;
    // A load out of range leaves the string's limits to be shown without the hold-up.
    if (m_last.problem == BankProblem::Holdup && IsLoadProblem(m_last.holdupProblem)) {
        // Replaces the failed result as a whole. m_withLoad then keeps the readiness line out of
        // the verdict, here and in later translations. Other hold-up problems keep the first
        // result and show their message.
        m_last = AnalyseBankDesign(inputs, m_lastOptions, BankLoad::None);
        m_withLoad = false;
    }
    m_results->showDesign(m_last, m_lastOptions);
    m_chart->plot(m_last, m_lastOptions);
    m_verdict->setText(BankVerdictWords(m_last, m_lastOptions, m_withLoad));
    LayOutNow();
}

void FormBankDesign::retranslate() {
    setWindowTitle(WindowTitle());
    m_inputs->retranslate();
    m_results->retranslate();
    m_chart->retranslate();
    // Worded anew from the stored result; no analysis is run for a change of language.
    m_verdict->setText(BankVerdictWords(m_last, m_lastOptions, m_withLoad));
}

ReportBank FormBankDesign::reportPart() const {
    // The input texts are read at the time of the call, while design, options and verdict are
    // those of the last analysis.
    return {m_inputs->reportInputs(), m_last, m_lastOptions, m_verdict->text()};
}

void FormBankDesign::addReportPart(ReportContent& content) const {
    content.bank = reportPart();
}

} // namespace cap
