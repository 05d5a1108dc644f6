/*
 * Shows the verdict at begin and at end of life as two labelled lines under a title. showVerdict
 * stores its arguments before it writes the words, so retranslate can replace the captions and
 * then call it again with the same result and time.
 */
#include "window/holdup/holdup_verdict.h"

#include "presentation/holdup_verdict_words.h"
#include "window/shared/settled_painting.h"

#include <QFormLayout>
#include <QLabel>

namespace cap {

HoldupVerdict::HoldupVerdict(QWidget* parent)
    : QGroupBox(parent), m_beginOfLife(new QLabel(this)), m_endOfLife(new QLabel(this)) {
    setObjectName(QStringLiteral("holdupVerdict"));
    m_beginOfLife->setObjectName(QStringLiteral("verdict_bol"));
    m_endOfLife->setObjectName(QStringLiteral("verdict_eol"));
    auto* form = new QFormLayout(this);
    for (QLabel* value : {m_beginOfLife, m_endOfLife}) {
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(new QLabel(this), value);
    }
    // Fills the box from the start, with a default result and no required time, before any
    // analysis has been shown.
    retranslate();
}

void HoldupVerdict::retranslate() {
    auto* form = static_cast<QFormLayout*>(layout());
    // The captions are found through the form, as only the value labels are kept as members.
    static_cast<QLabel*>(form->labelForField(m_beginOfLife))->setText(BeginOfLifeWords());
    static_cast<QLabel*>(form->labelForField(m_endOfLife))->setText(EndOfLifeWords());
    showVerdict(m_result, m_requiredTime);
}

// Always there, so that the window's layout stays as a required time comes and goes.
void HoldupVerdict::showVerdict(const HoldupResult& result, std::optional<double> requiredTime) {
    m_result = result;
    m_requiredTime = requiredTime;
    const HoldupVerdictWords words = VerdictWordsOf(result, requiredTime);
    setTitle(words.title);
    showLine(m_beginOfLife, words.beginOfLife);
    showLine(m_endOfLife, words.endOfLife);
}

void HoldupVerdict::showLine(QLabel* label, const VerdictLine& line) {
    label->setText(line.words);
    // Stays empty for a line without a verdict, which takes away the colour and weight of an
    // earlier one.
    QString sheet;
    if (line.meets) {
        const QString colour = QStringLiteral("color: ") + VerdictColour(*line.meets).name();
        // A requirement that is met gets its colour alone; one that is missed is bold as well, so
        // the two differ by more than colour.
        sheet = *line.meets ? colour : colour + QStringLiteral("; font-weight: bold");
    }
    SetStyleSheetIfNew(*label, sheet);
}

} // namespace cap
