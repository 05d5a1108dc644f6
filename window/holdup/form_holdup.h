#pragma once
// FormHoldup, the hold-up analysis window beside the main window.
//
//   Form1 pass ─► Form1::recalculated ─┐
//   design document changed ───────────┼─► analyse: ReadMainWindowValues (Form1's fields)
//   reset of a followed voltage ───────┘    + DesignDocument::holdupOptions ─► AnalyseHoldup
//                                           ─► HoldupResultPane (texts), HoldupChart (curves),
//                                              HoldupVerdict (against the required time)
//
// It follows the main window and the design document only while it is shown: closing hides
// it and stops the following; opening it again catches up at once. Its fields are views of
// the document, so an edit in another window shows in them at once.
// Its texts are in the context "FormHoldup" and set again on every QEvent::LanguageChange.
//   holdup_inputs.cpp   the analysis's inputs and the following voltages
//   holdup_results.cpp  the result texts, grouped
//   report/holdup_words.cpp  the reasons in words and the values as shown (shared with the
//                       report)
//   holdup_chart.cpp    the chart of the discharges
//   holdup_verdict.cpp  whether the bank meets the required time, with the margin
//   holdup_window_fit.cpp  panels that keep their widths (window_placement.cpp: where it opens)

#include "engine/holdup_analysis.h"
#include "report/report_content.h"
#include "window/analysis/analysis_window.h"

namespace cap {

class Form1;
class HoldupChart;
class HoldupInputPane;
class HoldupResultPane;
class HoldupVerdict;

class FormHoldup : public AnalysisWindow {
    Q_OBJECT

public:
    // A window of its own, owned by the main window.
    explicit FormHoldup(Form1& mainWindow);

    // Analyses the main window's values with the own inputs and shows the outcome.
    void analyse();
    // The last analysis with its curves, as the report's second page shows it.
    ReportHoldup reportPart() const;
    void addReportPart(ReportContent& content) const override;

protected:
    void retranslate() override;

private:
    void sayInputProblem();

    HoldupInputPane* m_inputs;
    HoldupResultPane* m_results;
    HoldupChart* m_chart;
    HoldupVerdict* m_verdict;
    HoldupInputs m_lastInputs;
    HoldupResult m_lastResult;
};

} // namespace cap
