/*
 * Turns the hold-up analysis's enumerators and result values into display text. ProblemWords,
 * ReasonWords and EndWords each map one enumerator to a sentence; HoldupShownValue picks between
 * those words and a formatted number by the value's reason and the row's kind, and HoldupValueText
 * joins the parts it returns. There is no shared state, and the translator is asked anew at each
 * call.
 */
#include "presentation/holdup_words.h"

#include "presentation/number_string.h"

#include <QCoreApplication>

namespace cap {
namespace {

// The context here has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses the
// translation and gives back the source text.
QString Tr(const char* text) {
    return QCoreApplication::translate("FormHoldup", text);
}

} // namespace

// The switch has no default, so a compiler that checks switches can point out a new enumerator
// without a case; at run time such a value gets the general words at the end.
QString ProblemWords(HoldupProblem problem) {
    switch (problem) {
    case HoldupProblem::None:
        return {};
    case HoldupProblem::NoUnit:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "主窗口未选电容单位，无法组成电容组"));
    case HoldupProblem::NoSeries:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "串联数为 0，无法组成电容组"));
    case HoldupProblem::NoParallel:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "并联数为 0，无法组成电容组"));
    case HoldupProblem::NoCapacitance:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "电容量不大于 0，无法组成电容组"));
    case HoldupProblem::NegativeEsr:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "ESR 为负，无法组成电容组"));
    case HoldupProblem::PowerNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "负载功率须大于 0"));
    case HoldupProblem::EfficiencyOutOfRange:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "变换器效率须大于 0 且不超过 100 %"));
    case HoldupProblem::NegativeVoltage:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "起始电压和截止电压不能为负"));
    case HoldupProblem::CapacitanceLossOutOfRange:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "容量损失须不小于 0 且小于 100 %"));
    case HoldupProblem::EsrFactorBelowOne:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "ESR 倍数不能小于 1"));
    case HoldupProblem::VoltageFactorBelowOne:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "降压寿命系数不能小于 1"));
    case HoldupProblem::NegativeThermalResistance:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "热阻不能为负"));
    case HoldupProblem::NegativeTime:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "所需备电时间不能为负"));
    case HoldupProblem::CurrentLimitNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "变换器输入限流须大于 0"));
    }
    return Tr(QT_TRANSLATE_NOOP("FormHoldup", "无法分析"));
}

QString ReasonWords(HoldupReason reason) {
    switch (reason) {
    case HoldupReason::None:
        return {};
    // The dash stands outside the translation and reads the same in every language.
    case HoldupReason::NotComputed:
        return QStringLiteral("—");
    case HoldupReason::StartNotAboveCutoff:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "起始电压不高于截止电压"));
    case HoldupReason::PowerAboveMaximum:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "负载功率超过电容组的最大输出功率"));
    case HoldupReason::NoUpperLimit:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "无上限（ESR 为 0）"));
    case HoldupReason::NoRequiredTime:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "未给出所需备电时间"));
    case HoldupReason::NoThermalResistance:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "未给出热阻"));
    case HoldupReason::CurrentAtLimit:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "起始电流已达变换器输入限流值"));
    // Fixed notation without decimals keeps the factor from turning into an exponent form; the
    // limit comes from the engine's constant, so the sentence follows when that changes.
    case HoldupReason::CapacitanceTooLarge:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "电容量增至 %1 倍也不够"))
            .arg(kMaxCapacitanceScale, 0, 'f', 0);
    case HoldupReason::TooManyStrings:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "%1 串也不够")).arg(kMaxStrings);
    case HoldupReason::OutOfRange:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "超出数值范围，无法计算"));
    }
    return Tr(QT_TRANSLATE_NOOP("FormHoldup", "无法分析"));
}

QString EndWords(HoldupEnd end) {
    switch (end) {
    case HoldupEnd::Voltage:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "端电压降到截止电压"));
    case HoldupEnd::Power:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "先到最大功率点，电压崩溃"));
    case HoldupEnd::Current:
        return Tr(QT_TRANSLATE_NOOP("FormHoldup", "变换器输入电流达到限流值"));
    // A discharge without an end shares the final words with a value outside the enumeration.
    case HoldupEnd::None:
        break;
    }
    return Tr(QT_TRANSLATE_NOOP("FormHoldup", "无法带载"));
}

// The first character is read at once, so source must not be null. An empty source, as for a row
// without a unit, skips the lookup.
QString HoldupText(const char* source) {
    return *source == '\0' ? QString() : Tr(source);
}

HoldupShown HoldupShownValue(const HoldupResultRow& row, const HoldupValue& value) {
    // The reason is tested before the kind: a value with a reason shows only its words, without
    // unit or note, and its number is not read.
    if (value.reason != HoldupReason::None) {
        return {ReasonWords(value.reason), {}, {}};
    }
    switch (row.kind) {
    case HoldupValueKind::End:
        return {EndWords(value.end), {}, {}};
    case HoldupValueKind::Strings: {
        // Below kMaxStrings, so an int; the translation has a form for each plural. lupdate
        // reads the plural's argument only from a plain variable.
        const int strings = static_cast<int>(value.number);
        return {QCoreApplication::translate("FormHoldup", "%n 串", nullptr, strings), {}, {}};
    }
    // A count is written in the field format and carries no unit, unlike a quantity.
    case HoldupValueKind::Count:
        return {NumberString(value.number, kFieldFormat), {}, {}};
    case HoldupValueKind::Quantity:
        break;
    }
    // The unit is taken as it stands, without translation. Only quantities get this far, so only
    // they can carry a note.
    HoldupShown shown{NumberString(value.number, kResultFormat), QString::fromUtf8(row.unit), {}};
    if (value.overRatedVoltage) {
        shown.note =
            Tr(QT_TRANSLATE_NOOP("FormHoldup", "（单体电压高于额定电压，寿命按电压系数缩短）"));
    }
    // Appended, not assigned: with both ratings exceeded the voltage note stands first and the
    // temperature note follows it.
    if (value.overRatedTemperature) {
        shown.note += Tr(QT_TRANSLATE_NOOP("FormHoldup", "（寿命末期单体温度高于额定温度）"));
    }
    return shown;
}

// The space belongs to the unit: 12.5 with the unit s gives "12.5 s", and words without a unit get
// no trailing space. The note follows directly, as its text brings its own brackets.
QString HoldupValueText(const HoldupResultRow& row, const HoldupValue& value) {
    const HoldupShown shown = HoldupShownValue(row, value);
    return shown.unit.isEmpty() ? shown.value + shown.note
                                : shown.value + QLatin1Char(' ') + shown.unit + shown.note;
}

} // namespace cap
