#include "window/life/life_inputs.h"

#include "window/analysis/document_binding.h"
#include "window/shared/captioned_field.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace cap {
namespace {

// The captions are the hold-up analysis's, so that one value reads the same in both windows.
QString Tr(const char* source) {
    return QCoreApplication::translate("FormHoldup", source);
}

} // namespace

LifeInputPane::LifeInputPane(DesignDocument& document, QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("lifeInputs"));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1); // the fields
    m_thermalResistance = addSharedField(document, "rth", "in_rth",
                                         QT_TRANSLATE_NOOP("FormHoldup", "单体热阻"), "°C/W");
    addSharedField(document, "volt-factor", "in_volt_factor",
                   QT_TRANSLATE_NOOP("FormHoldup", "降压寿命系数"),
                   QT_TRANSLATE_NOOP("FormHoldup", "每 0.1 V"));
    addSharedField(document, "cap-loss", "in_cap_loss",
                   QT_TRANSLATE_NOOP("FormHoldup", "寿命末期容量损失"), "%");
    addSharedField(document, "esr-factor", "in_esr_factor",
                   QT_TRANSLATE_NOOP("FormHoldup", "寿命末期 ESR 倍数"),
                   QT_TRANSLATE_NOOP("FormHoldup", "倍"));
    retranslate();
}

void LifeInputPane::retranslate() {
    setTitle(QCoreApplication::translate("FormLife", "与备电分析共用"));
    for (const ShownText& shown : m_texts) {
        shown.label->setText(Tr(shown.source));
    }
    m_thermalResistance->setPlaceholderText(Tr(QT_TRANSLATE_NOOP("FormHoldup", "不计自发热")));
}

QLineEdit* LifeInputPane::addSharedField(DesignDocument& document, const char* key,
                                         const char* name, const char* caption, const char* unit) {
    const CaptionedField field =
        AddCaptionedField(*static_cast<QGridLayout*>(layout()), this, name, {});
    m_texts.push_back({field.caption, caption});
    m_texts.push_back({field.unit, unit});
    BindField(document, QLatin1String(key), *field.edit);
    return field.edit;
}

} // namespace cap
