#include "window/life/life_inputs.h"

#include "window/shared/captioned_field.h"
#include "window/holdup/holdup_inputs.h"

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

LifeInputPane::LifeInputPane(HoldupInputPane& partner, QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("lifeInputs"));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1); // the fields
    addSharedField(partner, "in_rth", QT_TRANSLATE_NOOP("FormHoldup", "单体热阻"), "°C/W");
    addSharedField(partner, "in_volt_factor", QT_TRANSLATE_NOOP("FormHoldup", "降压寿命系数"),
                   QT_TRANSLATE_NOOP("FormHoldup", "每 0.1 V"));
    addSharedField(partner, "in_cap_loss", QT_TRANSLATE_NOOP("FormHoldup", "寿命末期容量损失"),
                   "%");
    addSharedField(partner, "in_esr_factor", QT_TRANSLATE_NOOP("FormHoldup", "寿命末期 ESR 倍数"),
                   QT_TRANSLATE_NOOP("FormHoldup", "倍"));
    m_thermalResistance = findChild<QLineEdit*>(QStringLiteral("in_rth"));
    retranslate();
}

void LifeInputPane::retranslate() {
    setTitle(QCoreApplication::translate("FormLife", "与备电分析共用"));
    for (const ShownText& shown : m_texts) {
        shown.label->setText(Tr(shown.source));
    }
    m_thermalResistance->setPlaceholderText(Tr(QT_TRANSLATE_NOOP("FormHoldup", "不计自发热")));
}

// The partner's field goes by its name, which the hold-up analysis's tests fix too.
void LifeInputPane::addSharedField(HoldupInputPane& partner, const char* name, const char* caption,
                                   const char* unit) {
    auto* other = partner.findChild<QLineEdit*>(QLatin1String(name));
    const CaptionedField field =
        AddCaptionedField(*static_cast<QGridLayout*>(layout()), this, name, other->text());
    QLineEdit* edit = field.edit;
    m_texts.push_back({field.caption, caption});
    m_texts.push_back({field.unit, unit});
    // The partner's field follows typing here; this one follows the partner's whatever sets
    // it (typing there, or inputs put back), and only where it differs, so that typing here
    // keeps its cursor.
    connect(edit, &QLineEdit::textEdited, other, [this, other](const QString& text) {
        other->setText(text);
        emit edited();
    });
    connect(other, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        if (edit->text() != text) {
            edit->setText(text);
        }
    });
}

} // namespace cap
