/*
 * Compares the time of each discharge with the required hold-up time and shows the outcome in one
 * label for begin and one for end of life. VerdictFor does the comparison without touching the
 * widget, VerdictText puts it into words, and showRow adds a warning and the colour. showVerdict
 * keeps its arguments, so that retranslate can build the sentences again in a new language.
 */
#include "window/holdup_verdict.h"

#include "engine/significant_text.h"
#include "report/holdup_words.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>

namespace cap {
namespace {

constexpr int kMarginDigits = 4; // as the window's other results

// Only the plus is added here, and just above zero; a margin of exactly 0 gets none.
QString MarginText(double percent) {
    const QString number = QString::fromStdString(SignificantText(percent, kMarginDigits));
    return (percent > 0 ? QStringLiteral("+") : QString()) + number + QStringLiteral(" %");
}

QString VerdictText(const TimeVerdict& verdict) {
    // A discharge that could not start has no margin, so the reason takes its place.
    if (verdict.failure != HoldupFailure::None) {
        return QCoreApplication::translate("FormHoldup", "不满足：%1")
            .arg(ReasonWords(ReasonOfFailure(verdict.failure)));
    }
    const QString word = verdict.meets ? QCoreApplication::translate("FormHoldup", "满足")
                                       : QCoreApplication::translate("FormHoldup", "不满足");
    if (!verdict.marginPercent) {
        return word;
    }
    return QCoreApplication::translate("FormHoldup", "%1，余量 %2")
        .arg(word, MarginText(*verdict.marginPercent));
}

// A hold-up that ends at the maximum-power point meets the time, but there the bank loses as
// much power in its ESR as it delivers, at half its internal voltage: most converters have
// stopped at their undervoltage lockout before.
QString MaximumPowerWarning() {
    return QCoreApplication::translate(
        "FormHoldup",
        "；在最大功率点结束：此时一半功率耗在内阻上，端电压通常已低于变换器的欠压锁定电压");
}

QString OverTemperatureWarning() {
    return QCoreApplication::translate("FormHoldup", "；寿命末期单体温度高于额定温度");
}

} // namespace

// Reaching the required time exactly is enough. For 10 s required, 12 s meets it with a margin of
// 20 percent, while 8 s does not and gives -20. A required time of 0 leaves the margin empty, as
// it would mean dividing by zero.
TimeVerdict VerdictFor(const Discharge& discharge, double requiredTime) {
    if (discharge.end == HoldupEnd::None) {
        return {false, std::nullopt, discharge.failure};
    }
    TimeVerdict verdict{discharge.time >= requiredTime, std::nullopt, HoldupFailure::None};
    if (requiredTime > 0) {
        verdict.marginPercent = (discharge.time - requiredTime) / requiredTime * 100;
    }
    return verdict;
}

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
    // Needs both rows in the form. With no required time stored yet, it leaves the labels saying
    // that none is given.
    retranslate();
}

void HoldupVerdict::retranslate() {
    auto* form = static_cast<QFormLayout*>(layout());
    static_cast<QLabel*>(form->labelForField(m_beginOfLife))
        ->setText(QCoreApplication::translate("FormHoldup", "寿命初期"));
    static_cast<QLabel*>(form->labelForField(m_endOfLife))
        ->setText(QCoreApplication::translate("FormHoldup", "寿命末期"));
    showVerdict(m_result, m_requiredTime);
}

// Always there, so that the window's layout stays as a required time comes and goes.
void HoldupVerdict::showVerdict(const HoldupResult& result, std::optional<double> requiredTime) {
    m_result = result;
    m_requiredTime = requiredTime;
    // With no required time the words for that win, even if the result has a problem too.
    if (!requiredTime || result.problem != HoldupProblem::None) {
        setTitle(QCoreApplication::translate("FormHoldup", "所需备电时间"));
        const QString none = requiredTime
                                 ? QStringLiteral("—")
                                 : QCoreApplication::translate("FormHoldup", "未给出所需备电时间");
        for (QLabel* label : {m_beginOfLife, m_endOfLife}) {
            label->setText(none);
            // Removes the green or red of an earlier verdict.
            label->setStyleSheet({});
        }
        return;
    }
    setTitle(QCoreApplication::translate("FormHoldup", "所需备电时间 %1 s")
                 .arg(QString::fromStdString(SignificantText(*requiredTime, kMarginDigits))));
    showRow(m_beginOfLife, result.beginOfLife, *requiredTime);
    showRow(m_endOfLife, result.endOfLife, *requiredTime);
    // Comes after showRow, which replaces the whole text: added earlier the warning would be lost,
    // and this way repeated calls do not pile it up. The colour stays that of the time verdict.
    if (result.selfHeating && result.selfHeating->overRatedTemperature) {
        m_endOfLife->setText(m_endOfLife->text() + OverTemperatureWarning());
    }
}

void HoldupVerdict::showRow(QLabel* label, const Discharge& discharge, double requiredTime) {
    const TimeVerdict verdict = VerdictFor(discharge, requiredTime);
    QString text = VerdictText(verdict);
    // A time that falls short already reads as not met, so the warning is kept for a verdict that
    // would otherwise look good.
    if (verdict.meets && discharge.end == HoldupEnd::Power) {
        text += MaximumPowerWarning();
    }
    label->setText(text);
    label->setStyleSheet(verdict.meets ? QStringLiteral("color: #006000")
                                       : QStringLiteral("color: #b00000; font-weight: bold"));
}

} // namespace cap
