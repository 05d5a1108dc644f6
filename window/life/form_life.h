#pragma once
// FormLife, the life analysis over a mission profile beside the main window.
//
//   Form1 pass ─► Form1::recalculated ─────┐
//   design document changed (any window's ─┼─► analyse: ReadMainWindowValues (Form1's fields)
//   field, the profile, the requirement) ──┘    + the document's profile rows and hold-up
//                                               options ─► AnalyseLife ─► LifeResultPane,
//                                               verdict words, LifeChart
//
// The load, the voltages and the required time are the design's, as the hold-up analysis
// shows them, whether its window is open or not; the thermal resistance, the voltage life
// factor and the end-of-life criteria show here too, bound to the same keys. It follows only
// while it is shown.
//   life_profile.cpp  the profile table
//   life_inputs.cpp   the shared values
//   life_requirement.cpp  the window's own inputs: the required service life, the fade
//   life_results.cpp  the result texts
//   life_words.cpp    the problems and the verdict in words
//   life_chart.cpp    the chart of the hold-up against the years

#include "engine/holdup_life.h"
#include "report/report_life.h"
#include "window/analysis/analysis_window.h"

class QLabel;

namespace cap {

class Form1;
class LifeChart;
class LifeInputPane;
class LifeProfileEditor;
class LifeRequirementPane;
class LifeResultPane;

class FormLife : public AnalysisWindow {
    Q_OBJECT

public:
    // A window of its own, owned by the main window.
    explicit FormLife(Form1& mainWindow);

    void analyse();
    // The last analysis with its curve and verdict, as the report's page shows it.
    ReportLife reportPart() const;
    void addReportPart(ReportContent& content) const override;
    // The mission profile's table, a view of the design document's rows.
    LifeProfileEditor& profileEditor() const { return *m_profile; }

protected:
    void retranslate() override;
    // Sized with its results in place, which the analysis makes.
    void opening() override;

private:
    void takeProfileCurrent();
    void showVerdicts();

    LifeProfileEditor* m_profile;
    LifeInputPane* m_inputs;
    LifeRequirementPane* m_requirement;
    LifeResultPane* m_results;
    QLabel* m_verdict;        // the hold-up requirement's
    QLabel* m_serviceVerdict; // the required service life's
    QLabel* m_flags;          // the rows beyond their ratings
    LifeChart* m_chart;
    LifeInputs m_lastInputs;
    LifeResult m_lastResult;
    HoldupProblem m_loadProblem = HoldupProblem::None;
    bool m_writingProfile = false; // the table's edit is being written into the document
};

} // namespace cap
