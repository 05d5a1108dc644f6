#pragma once
// FormBankDesign, the bank design window beside the main window: whether the string of cells is
// safe (the worst cell on charging and in steady state, balancing), how long it stands by,
// how long its charger takes and when it is ready, and its hold-up at the coldest ambient.
//
//   Form1 pass ─► Form1::recalculated ─┐
//   design document changed (an own ───┴─► analyse: ReadMainWindowValues + the document's
//   input's edit included)                   hold-up options + BankInputPane::options
//                                           ─► AnalyseBankDesign ─► BankResultPane, verdict
//
// The bank, the load, the start and cut-off voltages and the end-of-life criteria are the
// design's, which the hold-up analysis shows too. It follows only while shown.

#include "engine/bank_design.h"
#include "report/report_bank.h"
#include "window/analysis/analysis_window.h"

class QLabel;

namespace cap {

class BankChart;
class BankInputPane;
class BankResultPane;
class Form1;

class FormBankDesign : public AnalysisWindow {
    Q_OBJECT

public:
    explicit FormBankDesign(Form1& mainWindow);

    void analyse();
    // The last analysis, as the report's bank design page shows it.
    ReportBank reportPart() const;
    void addReportPart(ReportContent& content) const override;

protected:
    void retranslate() override;

private:
    BankInputPane* m_inputs;
    BankResultPane* m_results;
    QLabel* m_verdict;
    BankChart* m_chart;
    BankDesign m_last;
    BankOptions m_lastOptions;
    bool m_withLoad = false;
};

// The verdict in words, a line per limit.
QString BankVerdictWords(const BankDesign& design, const BankOptions& options, bool withLoad);

} // namespace cap
