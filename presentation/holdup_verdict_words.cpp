/*
 * Builds the verdict box's texts from a hold-up result and the required time. VerdictWordsOf first
 * settles the cases without a verdict; otherwise LineOf has each discharge judged by VerdictFor,
 * and VerdictText and MarginText put the outcome into words. Warnings are appended to a finished
 * line and do not change whether it meets the time.
 */
#include "presentation/holdup_verdict_words.h"

#include "presentation/holdup_words.h"
#include "presentation/number_string.h"

#include <QCoreApplication>

namespace cap {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("FormHoldup", text);
}

// Only a positive margin gets a sign added here: 34.93 reads "+34.93 %", while 0 gets no plus.
QString MarginText(double percent) {
    const QString number = NumberString(percent, kResultFormat);
    return (percent > 0 ? QStringLiteral("+") : QString()) + number + QStringLiteral(" %");
}

QString VerdictText(const TimeVerdict& verdict) {
    // A failure comes first: its reason takes the place of the margin.
    if (verdict.failure != HoldupFailure::None) {
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "不满足：%1"))
            .arg(ReasonWords(ReasonOfFailure(verdict.failure)));
    }
    const QString word = verdict.meets ? Tr(QT_TRANSLATE_NOOP("FormHoldup", "满足"))
                                       : Tr(QT_TRANSLATE_NOOP("FormHoldup", "不满足"));
    if (!verdict.marginPercent) {
        return word;
    }
    // Both texts go in with one arg call, so a percent sign in the margin is not read as a place
    // marker.
    return Tr(QT_TRANSLATE_NOOP("FormHoldup", "%1，余量 %2"))
        .arg(word, MarginText(*verdict.marginPercent));
}

// A hold-up that ends at the maximum-power point meets the time, but there the bank loses as
// much power in its ESR as it delivers, at half its internal voltage: most converters have
// stopped at their undervoltage lockout before.
QString MaximumPowerWarning() {
    return Tr(QT_TRANSLATE_NOOP("FormHoldup",
                                "；止于最大功率点：一半功率耗于内阻，通常已低于变换器欠压锁定"));
}

QString OverTemperatureWarning() {
    return Tr(QT_TRANSLATE_NOOP("FormHoldup", "；寿命末期单体温度高于额定温度"));
}

VerdictLine LineOf(const Discharge& discharge, double requiredTime) {
    const TimeVerdict verdict = VerdictFor(discharge, requiredTime);
    QString words = VerdictText(verdict);
    // A discharge that misses the time gets no such warning, wherever it ends.
    if (verdict.meets && discharge.end == HoldupEnd::Power) {
        words += MaximumPowerWarning();
    }
    return {words, verdict.meets};
}

} // namespace

HoldupVerdictWords VerdictWordsOf(const HoldupResult& result, std::optional<double> requiredTime) {
    // A missing time outranks a problem: with both, the lines say that no time is given. Past this
    // block requiredTime holds a value.
    if (!requiredTime || result.problem != HoldupProblem::None) {
        const VerdictLine none{requiredTime
                                   ? QStringLiteral("—")
                                   : Tr(QT_TRANSLATE_NOOP("FormHoldup", "未给出所需备电时间")),
                               std::nullopt};
        return {Tr(QT_TRANSLATE_NOOP("FormHoldup", "所需备电时间")), none, none};
    }
    HoldupVerdictWords words{Tr(QT_TRANSLATE_NOOP("FormHoldup", "所需备电时间 %1 s"))
                                 .arg(NumberString(*requiredTime, kResultFormat)),
                             LineOf(result.beginOfLife, *requiredTime),
                             LineOf(result.endOfLife, *requiredTime)};
    // Added whether or not the time is met, and to the end-of-life line alone.
    if (result.selfHeating && result.selfHeating->overRatedTemperature) {
        words.endOfLife.words += OverTemperatureWarning();
    }
    return words;
}

QColor VerdictColour(bool meets) {
    return meets ? QColor(0x00, 0x60, 0x00) : QColor(0xb0, 0x00, 0x00);
}

QString BeginOfLifeWords() {
    return Tr(QT_TRANSLATE_NOOP("FormHoldup", "寿命初期"));
}

QString EndOfLifeWords() {
    return Tr(QT_TRANSLATE_NOOP("FormHoldup", "寿命末期"));
}

} // namespace cap
