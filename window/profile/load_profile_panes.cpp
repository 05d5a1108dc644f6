/*
 * Offers the repeat mode and the charger's efficiency for a load profile, and lays the analysed
 * figures of the two banks side by side. On the input side the widgets are bound to the design
 * document, and applyTo reads the same widgets into a LoadProfile when one is wanted. On the
 * output side showResult keeps the last result with its profile, and showLast turns that pair into
 * label texts, so a change of language redraws them without a new analysis.
 */
#include "window/profile/load_profile_panes.h"

#include "presentation/profile_words.h"
#include "window/analysis/design_document.h"
#include "window/analysis/document_binding.h"
#include "window/shared/captioned_field.h"
#include "window/shared/number_read_marker.h"

#include "engine/number_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace cap {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate(kProfileContext, source);
}

// Positions in the repeat combo box. The same index picks the text stored in the document from
// kRepeatChoices, so both orders must agree.
enum Repeat { kOnce, kPasses, kUntilCutoff };

QLabel* ValueLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

ProfileOptionsPane::ProfileOptionsPane(DesignDocument& document, QWidget* parent)
    : QGroupBox(parent), m_repeat(new QComboBox(this)), m_repeatCaption(new QLabel(this)) {
    setObjectName(QStringLiteral("profileOptions"));
    auto* grid = new QGridLayout(this);
    m_repeat->setObjectName(QStringLiteral("in_repeat"));
    // Blank entries, named later by retranslate through their index. They are added before the
    // signal is connected: the first entry becomes current at once, and a connected handler would
    // write that choice over the document's.
    m_repeat->addItems({QString(), QString(), QString()});
    m_repeatCaption->setBuddy(m_repeat);
    grid->addWidget(m_repeatCaption, 0, 0);
    grid->addWidget(m_repeat, 0, 1, 1, 2);
    const CaptionedField count =
        AddCaptionedField(*grid, this, "in_repeat_count", QStringLiteral("10"));
    m_count = count.edit;
    m_countCaption = count.caption;
    const CaptionedField charge =
        AddCaptionedField(*grid, this, "in_charge_efficiency", QStringLiteral("100"));
    charge.unit->setText(QStringLiteral("%"));
    m_chargeEfficiency = charge.edit;
    m_chargeCaption = charge.caption;
    NumberReadMarker::attach(m_count);
    NumberReadMarker::attach(m_chargeEfficiency);
    // A choice made in any way is the document's, not only one the user activates.
    connect(m_repeat, &QComboBox::currentIndexChanged, this, [this, &document](int index) {
        m_count->setEnabled(index == kPasses);
        // The index is -1 while nothing is chosen, which must not reach at().
        if (index >= 0 && index < kRepeatChoices.size()) {
            document.setText(QStringLiteral("repeat"), kRepeatChoices.at(index));
        }
    });
    // An edit reaches the window through the document's change.
    BindChoice(document, QStringLiteral("repeat"), *m_repeat, kRepeatChoices);
    BindField(document, QStringLiteral("repeat_count"), *m_count);
    BindField(document, QStringLiteral("profile_charge_efficiency"), *m_chargeEfficiency);
    // Set by hand as well, since binding a document that holds the first choice changes no index
    // and so runs no handler.
    m_count->setEnabled(m_repeat->currentIndex() == kPasses);
    retranslate();
}

void ProfileOptionsPane::applyTo(LoadProfile& profile) const {
    // Cleared first, so that a count already in the caller's profile does not survive a change to
    // another mode.
    profile.repeat.reset();
    profile.repeatUntilFailure = m_repeat->currentIndex() == kUntilCutoff;
    if (m_repeat->currentIndex() == kPasses) {
        const double count = ParseNumber(m_count->text().trimmed().toStdString());
        // The upper bound keeps the cast within 64 bits and within the range where a double holds
        // whole numbers exactly. "12" gives 12; 2.5, 0 and NaN fail the test and give 0.
        const bool whole = count >= 1 && count <= 1e15 && count == std::floor(count);
        profile.repeat = whole ? static_cast<std::int64_t>(count) : 0;
    }
    profile.chargeEfficiencyPercent =
        ParseNumber(m_chargeEfficiency->text().trimmed().toStdString());
}

void ProfileOptionsPane::retranslate() {
    setTitle(Tr(QT_TRANSLATE_NOOP("FormProfile", "运行方式")));
    m_repeatCaption->setText(Tr(QT_TRANSLATE_NOOP("FormProfile", "重复")));
    m_repeat->setItemText(kOnce, Tr(QT_TRANSLATE_NOOP("FormProfile", "一次")));
    m_repeat->setItemText(kPasses, Tr(QT_TRANSLATE_NOOP("FormProfile", "指定次数")));
    m_repeat->setItemText(kUntilCutoff, Tr(QT_TRANSLATE_NOOP("FormProfile", "直到截止")));
    m_countCaption->setText(Tr(QT_TRANSLATE_NOOP("FormProfile", "重复次数")));
    m_chargeCaption->setText(Tr(QT_TRANSLATE_NOOP("FormProfile", "充电器效率")));
}

ProfileResultPane::ProfileResultPane(QWidget* parent)
    : QGroupBox(parent), m_freshHeading(new QLabel(this)), m_agedHeading(new QLabel(this)) {
    setObjectName(QStringLiteral("profileResults"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_freshHeading, 0, 1);
    grid->addWidget(m_agedHeading, 0, 2);
    int line = 1;
    for (const ProfileResultRow& row : ProfileResultRows()) {
        const QString key =
            QStringLiteral("out_") +
            QString::fromUtf8(row.key.data(), static_cast<qsizetype>(row.key.size()));
        // Keeps a pointer into the engine's table, not a copy, so the table must outlive the pane.
        ShownRow shown{&row, new QLabel(this), ValueLabel(this, key),
                       ValueLabel(this, key + QStringLiteral("_eol"))};
        grid->addWidget(shown.caption, line, 0);
        grid->addWidget(shown.fresh, line, 1);
        grid->addWidget(shown.aged, line, 2);
        ++line;
        m_rows.push_back(shown);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    retranslate();
}

// Stores its own copy of both, because reading a row takes the profile as well as the result.
void ProfileResultPane::showResult(const ProfileResult& result, const LoadProfile& profile) {
    m_shown.emplace(result, profile);
    showLast();
}

// Rows not asked (the passes of a profile run once) stand hidden; without a result every
// row does.
void ProfileResultPane::showLast() {
    for (const ShownRow& shown : m_rows) {
        ProfileValue fresh;
        ProfileValue aged;
        fresh.asked = false;
        aged.asked = false;
        // With no result yet, or one with a problem, both values stay not asked and the line is
        // hidden.
        if (m_shown && m_shown->first.problem == LoadProfileProblem::None) {
            fresh = shown.row->read(m_shown->first.beginOfLife, m_shown->second);
            aged = shown.row->read(m_shown->first.endOfLife, m_shown->second);
        }
        shown.fresh->setText(ProfileValueText(*shown.row, fresh));
        shown.aged->setText(ProfileValueText(*shown.row, aged));
        // The caption follows the new bank's value alone; the aged label is decided separately.
        shown.caption->setVisible(fresh.asked);
        shown.fresh->setVisible(fresh.asked);
        shown.aged->setVisible(aged.asked);
    }
}

void ProfileResultPane::retranslate() {
    setTitle(Tr(QT_TRANSLATE_NOOP("FormProfile", "负载曲线结果")));
    m_freshHeading->setText(Tr(QT_TRANSLATE_NOOP("FormProfile", "新电容组")));
    m_agedHeading->setText(Tr(QT_TRANSLATE_NOOP("FormProfile", "寿命末期电容组")));
    for (const ShownRow& shown : m_rows) {
        shown.caption->setText(Tr(shown.row->caption));
    }
    // The value texts are made again too, so any words in them follow the language.
    showLast();
}

} // namespace cap
