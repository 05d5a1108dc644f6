#include "window/holdup/holdup_inputs.h"

#include "engine/prefixed_number.h"
#include "presentation/number_string.h"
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

double ValueOf(const QLineEdit* edit) {
    return ReadPrefixedNumber(edit->text().toStdString()).value;
}

// An optional input left empty is not given.
std::optional<double> OptionalValue(const QLineEdit* edit) {
    if (edit->text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    return ValueOf(edit);
}

} // namespace

HoldupInputPane::HoldupInputPane(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("holdupInputs"));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(kEdit, 1);
    // The texts of the engine's defaults, so that the fields show what the analysis uses.
    m_power = addField("in_power", QT_TRANSLATE_NOOP("FormHoldup", "负载功率"), "W", "10");
    m_efficiency =
        addField("in_efficiency", QT_TRANSLATE_NOOP("FormHoldup", "变换器效率"), "%", "100");
    m_currentLimit =
        addField("in_current_limit", QT_TRANSLATE_NOOP("FormHoldup", "变换器输入限流"), "A", "");
    addFollowingField(m_start, "in_from", "in_start_reset",
                      QT_TRANSLATE_NOOP("FormHoldup", "起始电压（内部）"));
    addFollowingField(m_cutoff, "in_to", "in_cutoff_reset",
                      QT_TRANSLATE_NOOP("FormHoldup", "截止电压（端电压）"));
    m_time = addField("in_time", QT_TRANSLATE_NOOP("FormHoldup", "所需备电时间"), "s", "");
    m_capacitanceLoss =
        addField("in_cap_loss", QT_TRANSLATE_NOOP("FormHoldup", "寿命末期容量损失"), "%", "20");
    m_esrFactor = addField("in_esr_factor", QT_TRANSLATE_NOOP("FormHoldup", "寿命末期 ESR 倍数"),
                           QT_TRANSLATE_NOOP("FormHoldup", "倍"), "2");
    m_thermalResistance =
        addField("in_rth", QT_TRANSLATE_NOOP("FormHoldup", "单体热阻"), "°C/W", "");
    m_voltageFactor = addField("in_volt_factor", QT_TRANSLATE_NOOP("FormHoldup", "降压寿命系数"),
                               QT_TRANSLATE_NOOP("FormHoldup", "每 0.1 V"), "1.3");
    // textEdited, not textChanged: the user's edits only, not the following writes.
    for (QLineEdit* edit : {m_power, m_efficiency, m_currentLimit, m_time, m_capacitanceLoss,
                            m_esrFactor, m_thermalResistance, m_voltageFactor}) {
        connect(edit, &QLineEdit::textEdited, this, &HoldupInputPane::edited);
    }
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

QLineEdit* HoldupInputPane::addField(const char* name, const char* caption, const char* unit,
                                     const char* text) {
    const CaptionedField field = AddCaptionedField(*static_cast<QGridLayout*>(layout()), this, name,
                                                   QString::fromUtf8(text));
    m_texts.push_back({field.caption, caption});
    m_texts.push_back({field.unit, unit});
    m_own.push_back({field.edit, text});
    return field.edit;
}

void HoldupInputPane::addFollowingField(FollowingField& field, const char* name,
                                        const char* resetName, const char* caption) {
    field.edit = addField(name, caption, "V", "");
    field.reset = new QToolButton(this);
    field.reset->setObjectName(QLatin1String(resetName));
    field.reset->setText(QStringLiteral("↺"));
    field.reset->setEnabled(false);
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(field.reset, grid->rowCount() - 1, kReset);
    // The user's own text stops the following before the analysis reads it.
    connect(field.edit, &QLineEdit::textEdited, this, [this, &field] {
        setFollows(field, false);
        emit edited();
    });
    connect(field.reset, &QToolButton::clicked, this, [this, &field] {
        setFollows(field, true);
        emit edited();
    });
}

void HoldupInputPane::setFollows(FollowingField& field, bool follows) {
    field.follows = follows;
    field.reset->setEnabled(!follows);
}

HoldupOptions HoldupInputPane::options() const {
    HoldupOptions options;
    options.loadPower = ValueOf(m_power);
    options.efficiencyPercent = ValueOf(m_efficiency);
    options.startVoltage = givenValue(m_start);
    options.cutoffVoltage = givenValue(m_cutoff);
    options.requiredTime = OptionalValue(m_time);
    options.capacitanceLossPercent = ValueOf(m_capacitanceLoss);
    options.esrFactor = ValueOf(m_esrFactor);
    options.thermalResistance = OptionalValue(m_thermalResistance);
    options.voltageLifeFactor = ValueOf(m_voltageFactor);
    options.currentLimit = OptionalValue(m_currentLimit);
    return options;
}

KeptInputs HoldupInputPane::keptInputs() const {
    KeptInputs inputs;
    for (const OwnField& own : m_own) {
        const bool followed = (own.edit == m_start.edit && m_start.follows) ||
                              (own.edit == m_cutoff.edit && m_cutoff.follows);
        if (!followed) {
            inputs.insert(own.edit->objectName(), own.edit->text());
        }
    }
    return inputs;
}

void HoldupInputPane::restore(const KeptInputs& inputs) {
    for (const OwnField& own : m_own) {
        own.edit->setText(inputs.value(own.edit->objectName(), QString::fromUtf8(own.defaultText)));
    }
    setFollows(m_start, !inputs.contains(m_start.edit->objectName()));
    setFollows(m_cutoff, !inputs.contains(m_cutoff.edit->objectName()));
}

void HoldupInputPane::takeRequirement(const HoldupOptions& options) {
    const auto write = [](QLineEdit* edit, double value) {
        edit->setText(NumberString(value, kFieldFormat));
    };
    if (options.loadPower > 0) {
        write(m_power, options.loadPower);
        write(m_efficiency, options.efficiencyPercent);
    }
    if (options.currentLimit) {
        write(m_currentLimit, *options.currentLimit);
    } else {
        m_currentLimit->clear();
    }
    if (options.cutoffVoltage) {
        write(m_cutoff.edit, *options.cutoffVoltage);
        setFollows(m_cutoff, false);
    }
    if (options.requiredTime) {
        write(m_time, *options.requiredTime);
    }
    write(m_capacitanceLoss, options.capacitanceLossPercent);
    write(m_esrFactor, options.esrFactor);
    write(m_voltageFactor, options.voltageLifeFactor);
}

std::optional<double> HoldupInputPane::givenValue(const FollowingField& field) {
    return field.follows ? std::nullopt : OptionalValue(field.edit);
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
        const QString text = NumberString(value, kFieldFormat);
        field.edit->setPlaceholderText(text);
        if (field.follows && field.edit->text() != text) {
            field.edit->setText(text);
        }
    };
    write(m_start, startVoltage);
    write(m_cutoff, cutoffVoltage);
}

} // namespace cap
