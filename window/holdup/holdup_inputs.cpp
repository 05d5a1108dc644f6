#include "window/holdup/holdup_inputs.h"

#include "engine/prefixed_number.h"
#include "window/analysis/design_document.h"
#include "window/analysis/document_binding.h"
#include "window/shared/captioned_field.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace cap {
namespace {

// The columns of AddCaptionedField, and the reset buttons beside them.
enum Column { kCaption, kEdit, kUnit, kReset };

// The field of a key, as the command line names the option: "in_cap_loss" for cap-loss.
QString FieldName(const char* key) {
    return QStringLiteral("in_") +
           QLatin1String(key).toString().replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace

HoldupInputPane::HoldupInputPane(DesignDocument& document, QWidget* parent)
    : QGroupBox(parent), m_document(document) {
    setObjectName(QStringLiteral("holdupInputs"));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(kEdit, 1);
    m_power = addField("power", QT_TRANSLATE_NOOP("FormHoldup", "负载功率"), "W");
    m_efficiency = addField("efficiency", QT_TRANSLATE_NOOP("FormHoldup", "变换器效率"), "%");
    m_currentLimit =
        addField("current-limit", QT_TRANSLATE_NOOP("FormHoldup", "变换器输入限流"), "A");
    addFollowingField(m_start, "from", "in_start_reset",
                      QT_TRANSLATE_NOOP("FormHoldup", "起始电压（内部）"));
    addFollowingField(m_cutoff, "to", "in_cutoff_reset",
                      QT_TRANSLATE_NOOP("FormHoldup", "截止电压（端电压）"));
    m_time = addField("time", QT_TRANSLATE_NOOP("FormHoldup", "所需备电时间"), "s");
    m_capacitanceLoss =
        addField("cap-loss", QT_TRANSLATE_NOOP("FormHoldup", "寿命末期容量损失"), "%");
    m_esrFactor = addField("esr-factor", QT_TRANSLATE_NOOP("FormHoldup", "寿命末期 ESR 倍数"),
                           QT_TRANSLATE_NOOP("FormHoldup", "倍"));
    m_thermalResistance = addField("rth", QT_TRANSLATE_NOOP("FormHoldup", "单体热阻"), "°C/W");
    m_voltageFactor = addField("volt-factor", QT_TRANSLATE_NOOP("FormHoldup", "降压寿命系数"),
                               QT_TRANSLATE_NOOP("FormHoldup", "每 0.1 V"));
    retranslate();
}

void HoldupInputPane::retranslate() {
    setTitle(QCoreApplication::translate("FormHoldup", "输入"));
    for (const ShownText& shown : m_texts) {
        shown.label->setText(QCoreApplication::translate("FormHoldup", shown.source));
    }
    m_currentLimit->setPlaceholderText(QCoreApplication::translate("FormHoldup", "不限流"));
    m_time->setPlaceholderText(QCoreApplication::translate("FormHoldup", "不要求"));
    m_thermalResistance->setPlaceholderText(
        QCoreApplication::translate("FormHoldup", "不计自发热"));
    const QString resetTip =
        QCoreApplication::translate("FormHoldup", "恢复为主窗口的值，并随主窗口变化");
    m_start.reset->setToolTip(resetTip);
    m_cutoff.reset->setToolTip(resetTip);
}

QLineEdit* HoldupInputPane::addCaptionedField(const char* key, const char* caption,
                                              const char* unit) {
    const CaptionedField field = AddCaptionedField(*static_cast<QGridLayout*>(layout()), this,
                                                   FieldName(key).toLatin1().constData(), {});
    m_texts.push_back({field.caption, caption});
    m_texts.push_back({field.unit, unit});
    return field.edit;
}

QLineEdit* HoldupInputPane::addField(const char* key, const char* caption, const char* unit) {
    QLineEdit* edit = addCaptionedField(key, caption, unit);
    BindField(m_document, QLatin1String(key), *edit);
    return edit;
}

void HoldupInputPane::addFollowingField(FollowingField& field, const char* key,
                                        const char* resetName, const char* caption) {
    field.key = QLatin1String(key);
    field.edit = addCaptionedField(key, caption, "V");
    field.reset = new QToolButton(this);
    field.reset->setObjectName(QLatin1String(resetName));
    field.reset->setText(QStringLiteral("↺"));
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(field.reset, grid->rowCount() - 1, kReset);
    showFollowingKey(field);
    // The user's own text stops the following, even an emptied one (which the analysis reads
    // as the main window's value), so that the field is not filled in while typed in.
    connect(field.edit, &QLineEdit::textEdited, this, [this, &field](const QString& text) {
        setFollows(field, false);
        field.typing = true;
        m_document.setText(field.key, text);
        field.typing = false;
    });
    connect(field.reset, &QToolButton::clicked, this, [this, &field] {
        setFollows(field, true);
        m_document.setText(field.key, QString());
        emit followingReset();
    });
    connect(&m_document, &DesignDocument::changed, this, [this, &field](const QString& changed) {
        if (changed == field.key && !field.typing) {
            showFollowingKey(field);
        }
    });
}

// An empty key follows: the next follow() writes the main window's value.
void HoldupInputPane::showFollowingKey(FollowingField& field) {
    const QString text = m_document.text(field.key);
    setFollows(field, text.isEmpty());
    if (!text.isEmpty() && field.edit->text() != text) {
        field.edit->setText(text);
    }
}

void HoldupInputPane::setFollows(FollowingField& field, bool follows) {
    field.follows = follows;
    field.reset->setEnabled(!follows);
}

// Only the problems that an input read as 0 can cause.
QLineEdit* HoldupInputPane::inputOf(HoldupProblem problem) const {
    switch (problem) {
    case HoldupProblem::PowerNotPositive:
        return m_power;
    case HoldupProblem::EfficiencyOutOfRange:
        return m_efficiency;
    case HoldupProblem::CapacitanceLossOutOfRange:
        return m_capacitanceLoss;
    case HoldupProblem::EsrFactorBelowOne:
        return m_esrFactor;
    case HoldupProblem::VoltageFactorBelowOne:
        return m_voltageFactor;
    default:
        return nullptr;
    }
}

std::optional<QString> HoldupInputPane::notANumberWords(HoldupProblem problem) const {
    const QLineEdit* input = inputOf(problem);
    if (input == nullptr || input->text().trimmed().isEmpty() ||
        ReadPrefixedNumber(input->text().toStdString()).reading != NumberReading::None) {
        return std::nullopt;
    }
    for (const ShownText& shown : m_texts) {
        if (shown.label->buddy() == input) {
            return QCoreApplication::translate("FormHoldup", "%1不是数字").arg(shown.label->text());
        }
    }
    return std::nullopt;
}

void HoldupInputPane::follow(double startVoltage, double cutoffVoltage) {
    const auto write = [](FollowingField& field, double value) {
        // The placeholder shows what an emptied field falls back to.
        const QString text = QString::fromStdString(NumberText(value));
        field.edit->setPlaceholderText(text);
        if (field.follows && field.edit->text() != text) {
            field.edit->setText(text);
        }
    };
    write(m_start, startVoltage);
    write(m_cutoff, cutoffVoltage);
}

} // namespace cap
