#include "window/life/form_life.h"

#include "window/analysis/design_document.h"
#include "window/life/life_chart.h"
#include "window/life/life_inputs.h"
#include "window/life/life_profile.h"
#include "window/life/life_requirement.h"
#include "window/life/life_results.h"
#include "window/life/life_words.h"
#include "window/main/form1.h"
#include "window/profile/form_load_profile.h"
#include "window/shared/scrolled_beside_layout.h"
#include "window/shared/settled_painting.h"

#include <QCoreApplication>
#include <QLabel>

namespace cap {
namespace {

QString WindowTitle() {
    return QCoreApplication::translate("FormLife", "寿命分析");
}

} // namespace

FormLife::FormLife(Form1& mainWindow)
    : AnalysisWindow(mainWindow, "FormLife"), m_profile(new LifeProfileEditor(this)),
      m_inputs(new LifeInputPane(mainWindow.designDocument(), this)),
      m_requirement(new LifeRequirementPane(mainWindow.designDocument(), this)),
      m_results(new LifeResultPane(this)), m_verdict(new QLabel(this)),
      m_serviceVerdict(new QLabel(this)), m_flags(new QLabel(this)), m_chart(new LifeChart(this)) {
    m_verdict->setObjectName(QStringLiteral("life_verdict"));
    m_serviceVerdict->setObjectName(QStringLiteral("life_service_verdict"));
    m_flags->setObjectName(QStringLiteral("life_flags"));
    m_flags->setStyleSheet(QStringLiteral("color: #b00000"));
    for (QLabel* label : {m_verdict, m_serviceVerdict, m_flags}) {
        label->setWordWrap(true);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    // The words stand right above the chart they sum up.
    LayOutScrolledBeside(*this, {{m_profile}, {m_inputs}, {m_requirement}, {m_results, 1}},
                         {{m_verdict}, {m_serviceVerdict}, {m_flags}, {m_chart, 1}});
    // The rows are the document's: an edit writes them, and rows put there from elsewhere (a
    // design opened) show in the table, while the table being typed in keeps its texts
    // ("2.7k" stays as typed).
    DesignDocument& document = mainWindow.designDocument();
    m_profile->setRows(document.profile());
    connect(m_profile, &LifeProfileEditor::edited, this, [this, &document] {
        m_writingProfile = true;
        document.setProfile(m_profile->rows());
        m_writingProfile = false;
    });
    connect(&document, &DesignDocument::changed, this, [this, &document](const QString& key) {
        if (key == kProfileKey && !m_writingProfile) {
            m_profile->setRows(document.profile());
        }
    });
    followWhileShown([this] { analyse(); });
    connect(m_profile, &LifeProfileEditor::rmsCurrentAsked, this, &FormLife::takeProfileCurrent);
    setWindowTitle(WindowTitle());
}

// The load profile's rms current per cell, of the new bank over its first pass, heats the
// cells as the profile does; without a profile analysed, the window to make one opens.
void FormLife::takeProfileCurrent() {
    const auto* profile = FoundWindow<FormLoadProfile>(m_main);
    if (profile == nullptr || !profile->isVisible() ||
        profile->reportPart().result.problem != LoadProfileProblem::None) {
        OpenWindow<FormLoadProfile>(m_main);
        return;
    }
    m_profile->setRowCurrent(profile->reportPart().result.beginOfLife.rmsCellCurrent);
}

void FormLife::retranslate() {
    setWindowTitle(WindowTitle());
    m_profile->retranslate();
    m_inputs->retranslate();
    m_requirement->retranslate();
    m_results->retranslate();
    m_chart->retranslate();
    showVerdicts();
}

void FormLife::showVerdicts() {
    m_verdict->setText(VerdictWords(m_lastResult, m_loadProblem));
    m_serviceVerdict->setText(ServiceLifeWords(m_lastResult, m_lastInputs.requiredServiceLife));
    const bool failed = m_lastResult.serviceLifeMet && !*m_lastResult.serviceLifeMet;
    SetStyleSheetIfNew(*m_serviceVerdict, failed ? QStringLiteral("color: #b00000") : QString());
    m_serviceVerdict->setVisible(!m_serviceVerdict->text().isEmpty());
    m_flags->setText(FlagWords(m_lastResult));
    m_flags->setVisible(!m_flags->text().isEmpty());
}

void FormLife::analyse() {
    LifeInputs inputs;
    inputs.window = m_main.windowValues();
    inputs.profile = m_main.designDocument().profile();
    inputs.options = m_main.designDocument().holdupOptions();
    inputs.requiredServiceLife = m_requirement->serviceLife();
    inputs.withHoldup = true;
    LifeResult result = AnalyseLife(inputs);
    // A load out of range leaves the life to be shown without the hold-up.
    m_loadProblem = HoldupProblem::None;
    if (IsLoadProblem(result.holdupProblem)) {
        m_loadProblem = result.holdupProblem;
        inputs.withHoldup = false;
        result = AnalyseLife(inputs);
    }
    m_lastInputs = std::move(inputs);
    m_lastResult = std::move(result);
    if (m_lastResult.ok() && m_lastInputs.profile.empty()) {
        m_profile->setFirstRow(m_lastResult.profile.front());
    }
    m_results->showResult(m_lastInputs, m_lastResult);
    m_chart->plot(m_lastResult, m_lastInputs.options);
    showVerdicts();
    LayOutNow();
}

// The report takes the words as the window shows them, one verdict a line.
ReportLife FormLife::reportPart() const {
    QStringList verdicts{m_verdict->text()};
    for (const QLabel* label : {m_serviceVerdict, m_flags}) {
        if (!label->text().isEmpty()) {
            verdicts.append(label->text());
        }
    }
    return {m_lastInputs, m_lastResult, m_chart->curve(), verdicts.join(QLatin1Char('\n'))};
}

void FormLife::addReportPart(ReportContent& content) const {
    content.life = reportPart();
}

// It opens without scrolling where the screen has room.
void FormLife::opening() {
    analyse();
    resize(sizeHint());
}

} // namespace cap
