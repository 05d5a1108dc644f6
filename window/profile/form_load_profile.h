#pragma once
// FormLoadProfile, the load profile analysis beside the main window: a list of steps (power,
// current, charge, rest) run once, a number of times or until the cut-off on the bank the
// hold-up analysis forms, new and at end of life.
//
//   Form1 pass ─► Form1::recalculated ─┐
//   design document changed (a step, ──┴─► analyse: ReadMainWindowValues + the document's
//   the repeat or the charger edited        hold-up options + the steps and options
//   written into it)                        ─► AnalyseProfile ─► ProfileResultPane, verdict,
//                                           SampleProfileCurves ─► LoadProfileChart
//
// The bank, the start and cut-off voltages, the converter's efficiency and current limit and
// the end-of-life criteria are the design's, as the hold-up analysis shows them; its load power is
// not used (each power step has its own). It follows only while shown.
//   load_steps.cpp          the step table
//   load_profile_panes.cpp  the repeat and charger options, the results
//   load_profile_chart.cpp  the chart against time
//   report/profile_words.cpp  the problems, values and verdicts in words

#include "report/report_profile.h"
#include "window/analysis/analysis_window.h"

class QLabel;

namespace cap {

class Form1;
class LoadProfileChart;
class LoadStepEditor;
class ProfileOptionsPane;
class ProfileResultPane;

class FormLoadProfile : public AnalysisWindow {
    Q_OBJECT

public:
    // A window of its own, owned by the main window, on the hold-up analysis's bank.
    explicit FormLoadProfile(Form1& mainWindow);

    void analyse();
    LoadStepEditor& stepEditor() { return *m_steps; }

signals:
    // A new analysis of the steps stands in reportPart().
    void analysed();

public:
    // The last analysis with its curves and verdict, as the report's page shows it.
    const ReportProfile& reportPart() const { return m_last; }
    void addReportPart(ReportContent& content) const override;

protected:
    void retranslate() override;

private:
    LoadStepEditor* m_steps;
    ProfileOptionsPane* m_options;
    ProfileResultPane* m_results;
    QLabel* m_verdict;
    LoadProfileChart* m_chart;
    ReportProfile m_last;
    bool m_writingSteps = false; // the table's edit is being written into the document
};

} // namespace cap
