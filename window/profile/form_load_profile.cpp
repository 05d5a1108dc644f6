#include "window/profile/form_load_profile.h"

#include "presentation/profile_words.h"
#include "window/analysis/design_document.h"
#include "window/main/form1.h"
#include "window/profile/load_profile_chart.h"
#include "window/profile/load_profile_panes.h"
#include "window/profile/load_steps.h"
#include "window/shared/scrolled_beside_layout.h"
#include "window/shared/settled_painting.h"
#include "window/shared/verdict_label.h"

#include <QCoreApplication>
#include <QLabel>

namespace cap {
namespace {

// Points spread over the run beside every step's ends: enough for a smooth discharge.
constexpr int kCurvePoints = 400;

QString WindowTitle() {
    return QCoreApplication::translate("FormProfile", "负载曲线");
}

} // namespace

FormLoadProfile::FormLoadProfile(Form1& mainWindow)
    : AnalysisWindow(mainWindow, "FormLoadProfile"), m_steps(new LoadStepEditor(this)),
      m_options(new ProfileOptionsPane(mainWindow.designDocument(), this)),
      m_results(new ProfileResultPane(this)), m_verdict(MakeVerdictLabel(this, "profile_verdict")),
      m_chart(new LoadProfileChart(this)) {
    // The results of both banks stand side by side, as wide as the chart below them.
    LayOutScrolledBeside(*this, {{m_steps, 1}, {m_options}},
                         {{m_verdict}, {m_results}, {m_chart, 1}});
    // The table takes the keys first, as a profile starts with its steps; set once it sits
    // where it stays, as a new parent takes the focus away.
    m_steps->setFocus();
    // The steps are the document's: an edit writes them (and reaches the analysis through the
    // document's change), and steps put there from elsewhere (a design opened) show in the
    // table, while the table being typed in keeps its texts.
    DesignDocument& document = mainWindow.designDocument();
    m_steps->setSteps(document.steps());
    connect(m_steps, &LoadStepEditor::edited, this, [this, &document] {
        m_writingSteps = true;
        document.setSteps(m_steps->steps());
        m_writingSteps = false;
    });
    connect(&document, &DesignDocument::changed, this, [this, &document](const QString& key) {
        if (key == kStepsKey && !m_writingSteps) {
            m_steps->setSteps(document.steps());
        }
    });
    followWhileShown([this] { analyse(); });
    setWindowTitle(WindowTitle());
}

void FormLoadProfile::analyse() {
    ReportProfile& last = m_last;
    last.inputs.window = ReadMainWindowValues(m_main.fieldStore(), m_main.calcInputs().UnitFactor);
    last.inputs.options = m_main.designDocument().holdupOptions();
    last.profile.steps = m_steps->steps();
    m_options->applyTo(last.profile);
    last.result = AnalyseProfile(last.inputs, last.profile);
    last.curves = last.result.problem == LoadProfileProblem::None
                      ? SampleProfileCurves(last.inputs, last.profile, last.result, kCurvePoints)
                      : ProfileCurves{};
    last.verdict = ProfileVerdictWords(last.result);
    m_results->showResult(last.result, last.profile);
    m_verdict->setText(last.verdict);
    m_chart->plot(last.curves, last.result,
                  last.inputs.options.cutoffVoltage.value_or(last.inputs.window.cutoffVoltage));
    LayOutNow();
    emit analysed();
}

void FormLoadProfile::retranslate() {
    setWindowTitle(WindowTitle());
    m_steps->retranslate();
    m_options->retranslate();
    m_results->retranslate();
    m_chart->retranslate();
    m_last.verdict = ProfileVerdictWords(m_last.result);
    m_verdict->setText(m_last.verdict);
}

void FormLoadProfile::addReportPart(ReportContent& content) const {
    content.loadProfile = m_last;
}

} // namespace cap
