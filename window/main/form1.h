#pragma once
// Form1, the calculator's one window.
//
// How a field change reaches the results:
//
//   key typed in an input field ─┐
//   pick-list copies into field ─┼─► QLineEdit::textChanged ─► inputField_Change
//   result-list row copies ──────┘                                   │
//                                                                    ▼
//   opC click ─► ChooseUnit, unit labels ──────────────────► Recalculate (engine)
//   Option1 click ─► ChooseMode: F6, F3 shown/hidden ──────►   reads field texts and
//   Command1 click ────────────────────────────────────────►   writes results through
//                                                              WidgetFieldStore
//                                                                    │ setText
//                                                                    ▼
//                      txtCt / txtfdt textChanged ─► ShowMinutes ─► lbcdt / lbfdt
//
// Every write the program makes runs the same handling as the user's edit, at once and
// nested inside the write: QLineEdit::textChanged fires for both, and so do
// QButtonGroup::idToggled and QComboBox::currentIndexChanged. Only the pass writes result
// fields, and none of them runs the pass again.
//
// A row chosen in an overlay list copies into its field (as above) and then moves the other
// result lists to that row (ResultLists::SelectRow), each copying into its own field; a row
// of cmbType also sends the web panel to the part's page.
//
// The handlings are named after control and event, and split by concern:
//   form1_controls.cpp      the controls, their places, design texts and focus order
//   form1_accessibility.cpp the fields' buddies, accessible names and unit descriptions
//   form1_inputs.cpp        the input chain: field changes, unit and mode, minutes labels
//   form1_picklists.cpp     the pick-lists: the eight overlay lists (overlay_list.cpp) and
//                           the two result lists of their own, cmbType and cmbID
//   form1_captions.cpp      the captions in the chosen language, at their design sizes
//   form1_menus.cpp         the menu bar above the form and the About box; 工具 opens the
//                           analysis windows of analysis_window_table.cpp, which follow
//                           recalculated() while shown (analysis_window.h)
//   form1_selection.cpp     a part chosen in the selection window, filled in as a lookup's,
//                           and the values the analyses read, the part's rating with them
//   form1_design_file.cpp   the design the windows show (engine/design.h), its file opened
//                           and saved (design_state.cpp: the design as the inputs' texts),
//                           the title's file name and unsaved mark
//   form1_language.cpp      every text set again when the language changes (each analysis
//                           window sets its own, told by Qt as this window is)
//   form1_report.cpp        the report of the window's values, with a page from each
//                           analysis window shown: PDF export, printing and the copied
//                           results (report_file_name.cpp: the save dialog's folder and name)
//   form1_kept_inputs.cpp   the inputs kept for the next run, and the defaults put back
//   form1_startup.cpp       Load, Resize, the title timer, centring and the web panel's
//                           start after the first paint
//   web_panel_sizing.cpp    the web panel's sizing rule
//   widget_field_store.cpp  the engine's access to the field texts and the mode
//   result_lists.cpp        the ten result lists and the row rule that keeps them together
//   catalogue_lookup.cpp    Command2: the lookup's window side (the database work is the
//                           catalogue library's), with lookup_status.cpp in the status line
//   status_line.cpp         the status line below the form, shown while it has a word to say

#include "catalogue/catalogue_settings.h"
#include "engine/recalculation.h"
#include "report/report_content.h"
#include "window/main/form1_controls.h"
#include "window/main/kept_inputs.h"
#include "window/main/result_lists.h"
#include "window/main/selected_bank.h"

#include "engine/design.h"
#include "engine/holdup_bank.h"
#include "window/main/widget_field_store.h"

#include <QMainWindow>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QKeySequence;
class QLineEdit;
class QMenu;
class QMenuBar;
class QLabel;

namespace cap {

class DesignDocument;
class PassingNote;

class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // Creates the controls in their design state and runs the start-up sequence; the window
    // is then ready to be shown.
    Form1(const QString& appTitle, const QString& contactText, const QString& siteHost,
          const CatalogueSettings& catalogue, QWidget* parent = nullptr);
    ~Form1() override;

    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The result lists, to be filled as a lookup fills them.
    ResultLists& resultLists() { return m_resultLists; }
    // What the last pass read: the lookup queries its Cap, Volt and UnitName.
    const cap::CalcInputs& calcInputs() const { return m_calculator.inputs(); }
    // The field texts and the mode as the pass reads them: the hold-up analysis follows them.
    const cap::FieldStore& fieldStore() const { return m_fields; }
    // The values the analyses take from this window: the fields as the pass read them, and
    // the rated voltage of the part the result lists show, which txtV_c, the working
    // voltage, need not be (a derated bank works its cells below their rating).
    cap::MainWindowValues windowValues() const;

    // The report of what the window shows now, with the pages of the analysis windows shown.
    ReportContent reportContent() const;
    // Writes the report to path; a failed write tells the user why in a message box.
    bool exportReportTo(const QString& path);

    // The catalogue settings the window was made with: the selection reads by them too.
    const CatalogueSettings& catalogueSettings() const { return m_catalogueSettings; }
    // A row chosen in the selection window: the result lists hold its part alone and fill
    // the fields as a choice from the lists does, in the part's unit and in module mode
    // with the bank's voltage and capacitance.
    void takeSelectedBank(const SelectedBank& bank);

    // Checks the language's entry in 视图 → 语言 (its code in kLanguages), without choosing it.
    void showLanguage(const QString& code);

    // What the user gave, in both windows, as it is kept for the next run.
    KeptInputs keptInputs() const;
    // Puts kept inputs back, each field, the unit and the mode that has none at its default;
    // the hold-up analysis's get into its window, now or once it is made.
    void restoreInputs(const KeptInputs& inputs);
    // 文件 → 恢复默认值: the inputs, unit, mode and results as the window first starts.
    void restoreDefaults();
    // The analysis windows' inputs: every window's fields are bound to it, and the analyses
    // read their options from it.
    DesignDocument& designDocument() const { return *m_document; }

    // The design that the windows show: the main window's part, bank and conditions, the
    // design document's load, end of life, derating, selection choices, fade and profile,
    // and the catalogue's names of the part as the last design opened.
    cap::Design currentDesign() const;
    // Shows the design in every window: the part in the result lists (so that its rating
    // stays its own), its texts in the fields, its windows shown.
    void showDesign(const cap::Design& design);
    // Reads a design file and shows it; a file that is refused changes nothing and a message
    // says why. False then.
    bool openDesign(const QString& path);
    // Writes the design file; a failed write says so in a message. False then.
    bool saveDesignTo(const QString& path);
    // 文件 → 新建: the windows as they first start, no file, nothing unsaved.
    void newDesign();
    // What is shown now counts as saved: the program's start after the kept inputs are back.
    void takeDesignAsSaved();
    // Whether the design differs from the one last opened, saved or taken as saved.
    bool designModified() const;
    const QString& designPath() const { return m_designPath; }
    // The design files last opened or saved, the latest first.
    const QStringList& recentFiles() const { return m_recentFiles; }
    // Shows the analysis windows that the last design shown had open, and hides the others.
    void showDesignWindows();
    // The title's mark of unsaved changes, after an edit in any window.
    void showDesignModified();

signals:
    // After every recalculation pass.
    void recalculated();
    // The web panel exists and has been sent to its start page.
    void webPanelStarted();
    // The user chose a language in 视图 → 语言: its code in kLanguages.
    void languageChosen(const QString& code);
    // The window is being closed, the program's exit: the inputs are still there to keep.
    void closing();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Sets every text again when the program's language has changed.
    void changeEvent(QEvent* event) override;

private:
    // The input chain.
    void connectInputChain();
    void inputField_Change();
    void txtCt_Change();
    void txtfdt_Change();
    void opC_Click(int index);
    void Option1_Click(int index);
    void Command1_Click();
    void Recalculate();
    void ChooseMode(int index);
    static void ShowMinutes(const QLineEdit* timeField, QLabel* label);

    // The pick-lists.
    void createPickLists();
    void cmbType_Click(int row);
    void cmbType_Change();
    void cmbID_Click(int row);
    void showPartPage();

    // The menu bar above the form.
    void createMenus();
    QMenu* addMenu(QMenuBar* bar, const char* source, const char* objectName);
    QAction* addAction(QMenu* menu, const char* source, const char* objectName,
                       const QKeySequence& shortcut);
    void createLanguageMenu(QMenu* view);
    void translateMenus();
    void translateTexts();
    void showAbout();
    void exportReport();
    void printReport();
    void copyResults();

    // Design files (form1_design_file.cpp).
    void openDesignFile();
    bool saveDesign();
    bool saveDesignAs();
    // Asks whether to save unsaved changes: false where the user cancels.
    bool unsavedChangesMayGo();
    void sayDesignProblem(const QString& words);
    void rememberRecentFile(const QString& path);
    void listRecentFiles(QMenu& menu);

    // Start-up, resize and title.
    void Form_Load();
    void Form_Resize();
    void Timer1_Timer();
    void sizeWebPanel();
    void centreOnScreen();
    void centreOnceFramed();
    void startWebPanel();
    // Runs the navigation now, or once the panel has started (only the last one waits).
    void navigateWebPanel(const std::function<void(WebPanel&)>& navigation);

    QString m_appTitle;
    QString m_contactText;
    QString m_siteHost;
    CatalogueSettings m_catalogueSettings;
    // The form's controls live in the client area below the menu bar, at their design places.
    QWidget* m_client;
    Form1Controls m_c;
    WidgetFieldStore m_fields;
    cap::Calculator m_calculator;
    ResultLists m_resultLists;
    QSize m_sizedForOuter; // the outer size the panel was last sized for
    bool m_webPanelQueued = false;
    std::function<void(WebPanel&)> m_waitingNavigation;
    bool m_centredFramed = false; // centred again by the frame the window manager added
    std::vector<std::pair<QAction*, const char*>> m_menuTexts; // with their original texts
    QActionGroup* m_languages = nullptr;
    QString m_reportFolder;                   // of the last report written, for the next one
    PassingNote* m_reportNote = nullptr;      // where it was written, once one has been
    DesignDocument* m_document;               // owned as a child
    cap::Design m_designBase;                 // the last design shown, for what has no field
    QString m_designPath;                     // the file of the design, once opened or saved
    std::optional<std::string> m_savedDesign; // its JSON as last saved; none: not tracked
    QStringList m_recentFiles;
    bool m_titleShown = false; // the start-up's timer has set the title
};

} // namespace cap
