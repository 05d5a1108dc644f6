/*
 * Edits two values that live in the design document, the required service life and the kind of
 * fade, through bindings made in the constructor. The pane keeps no copy of either: serviceLife
 * reads the document, not the text of the field. The document is held by reference, so it has to
 * outlive the pane.
 */
#include "window/life/life_requirement.h"

#include "engine/holdup_life.h"
#include "engine/holdup_life_wear.h"
#include "window/analysis/design_document.h"
#include "window/analysis/document_binding.h"
#include "window/shared/captioned_field.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace cap {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate("FormLife", source);
}

} // namespace

LifeRequirementPane::LifeRequirementPane(DesignDocument& document, QWidget* parent)
    : QGroupBox(parent), m_document(document), m_fadeCaption(new QLabel(this)),
      m_fade(new QComboBox(this)) {
    setObjectName(QStringLiteral("lifeRequirement"));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1); // the fields
    const CaptionedField field = AddCaptionedField(*grid, this, "in_service_life", QString());
    m_serviceLifeCaption = field.caption;
    m_serviceLife = field.edit;
    m_serviceLifeUnit = field.unit;
    m_fade->setObjectName(QStringLiteral("in_fade"));
    // Both entries have to exist before retranslate runs, because setItemText does nothing for an
    // index that is not there.
    m_fade->addItems({QString(), QString()}); // linear, square root: texts in retranslate
    m_fadeCaption->setBuddy(m_fade);
    // Read after the service life field is in the grid, so that the fade choice gets a row below
    // it.
    const int row = grid->rowCount();
    grid->addWidget(m_fadeCaption, row, 0);
    grid->addWidget(m_fade, row, 1, 1, 2);
    // In years here, the design's required life in hours, which the selection shows.
    BindScaledField(document, DocumentKeyOf("service-life"), *m_serviceLife, kHoursPerYear);
    // In the items' order.
    BindChoice(document, QStringLiteral("fade"), *m_fade,
               {QString::fromStdString(std::string(FadeName(Fade::Linear))),
                QString::fromStdString(std::string(FadeName(Fade::SquareRoot)))});
    retranslate();
}

void LifeRequirementPane::retranslate() {
    setTitle(Tr(QT_TRANSLATE_NOOP("FormLife", "寿命要求")));
    m_serviceLifeCaption->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "所需使用寿命")));
    m_serviceLifeUnit->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "年")));
    m_serviceLife->setPlaceholderText(Tr(QT_TRANSLATE_NOOP("FormLife", "不要求")));
    m_fadeCaption->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "容量衰减")));
    // Only the text changes; the index, which stands for the bound value, stays as it was.
    m_fade->setItemText(0, Tr(QT_TRANSLATE_NOOP("FormLife", "与已用寿命成正比")));
    m_fade->setItemText(1,
                        Tr(QT_TRANSLATE_NOOP("FormLife", "与已用寿命的平方根成正比（前期较快）")));
}

std::optional<double> LifeRequirementPane::serviceLife() const {
    // No conversion here: a field that shows 10 stands for 10 * kHoursPerYear hours, and the
    // document holds the hours.
    return m_document.number(DocumentKeyOf("service-life"));
}

} // namespace cap
