#pragma once
// FormSelect, the selection window: from a requirement to the catalogue's parts that meet
// it, ranked, as the user types.
//
//   open / 重新读取 ─► SelectionPartsReader (worker) ─► parts ─┐
//   design document changed ─► SelectInputPane::reading ───────┼─► SelectionRunner (worker)
//                                                              ┘   ─► SelectionTableModel, status
//   double-click or Enter on a row ─► Form1::takeSelectedBank, the requirement into the
//                                     design document ─► the hold-up analysis shown
//
// Nothing of the read or the ranking runs on the GUI thread; the latest input wins.
// Its texts are in the context "FormSelect" and set again on every QEvent::LanguageChange.
//   select_inputs.cpp          the requirement's inputs
//   selection_parts_reader.cpp the catalogue's read
//   selection_runner.cpp       the ranking off the GUI thread
//   selection_table_model.cpp  the table
//   selection_chart.cpp        the chart of the table's rows

#include "catalogue/sourced_fetch.h"
#include "engine/selection.h"
#include "report/report_selection.h"
#include "window/analysis/analysis_window.h"
#include "window/select/selection_runner.h"

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QModelIndex;
class QProgressBar;
class QPushButton;

namespace cap {

class Form1;
class FrozenColumnTable;
class BankInputPane;
class SelectInputPane;
class SelectionChart;
class SelectionPartsReader;
class SelectionTableModel;

class FormSelect : public AnalysisWindow {
    Q_OBJECT

public:
    // A window of its own, owned by the main window; it reads the catalogue once it has been
    // painted.
    explicit FormSelect(Form1& mainWindow);

    // Reads the catalogue again, as "重新读取" does.
    void readCatalogue();
    // The row of the view's model chosen, as a double-click or Enter chooses it.
    void chooseRow(int shownRow);
    // Whether the table shows the result of the inputs as they are now.
    bool showsLatestInput() const { return !m_pending; }
    // The latest requirement the inputs gave; none while they give none.
    const std::optional<SelectionRequirement>& requirement() const { return m_requirement; }
    // What the window shows, for the report's page.
    ReportSelection reportPart() const;
    void addReportPart(ReportContent& content) const override;

protected:
    void retranslate() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void recalculate();
    void takeProfile();
    void partsArrived(SourcedOutcome& outcome);
    void showProgress(qint64 partsRead);
    void showOutcome(const SelectionOutcome& outcome);
    void showStatus();
    struct ReadFailure {
        LookupFailure failure;
        std::optional<SettingProblem> uncarriable;
        QString fileFault;
    };
    QString catalogueWords(const ReadFailure& outcome) const;

    SelectInputPane* m_inputs;
    BankInputPane* m_limits; // the string's limits and the cold corner
    FrozenColumnTable* m_table;
    SelectionTableModel* m_model;
    SelectionChart* m_chart;
    QLabel* m_note; // the catalogue's state, or what a chosen row did
    QLabel* m_status; // "共 N 个型号满足要求，已显示前 M 个" with the parts read and skipped
    QProgressBar* m_progress;
    QPushButton* m_reread;
    SelectionRunner* m_runner;
    SelectionPartsReader* m_reader;

    std::vector<std::string> m_ripples; // the io of the parts read, in their order
    bool m_haveParts = false;
    qint64 m_partsRead = 0;
    // The notes as words of the language in use, made again on every showing.
    std::function<QString()> m_catalogueNote; // the read under way, its failure or its file
    QString m_problem;                        // why the inputs give no requirement
    std::optional<SelectionRequirement> m_requirement; // the latest the inputs gave
    std::optional<SelectionRequirement> m_shownFor;    // what the table shows the result of
    std::optional<SelectionResult> m_shown;            // its counts (the rows are the model's)
    std::optional<SelectionSuggestion> m_suggestion;   // with it, where nothing is listed
    std::function<QString()> m_choiceNote;             // what a chosen row did
    std::optional<std::vector<QString>> m_chosenRow;   // as the table showed it
    bool m_pending = false; // a requirement given whose result has not come yet
    bool m_firstReadQueued = false;
    bool m_documentChangedHidden = false; // the design changed while the window was hidden
};

} // namespace cap
