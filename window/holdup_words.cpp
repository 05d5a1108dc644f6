/*
 * Turns the hold-up analysis's enum values into sentences for the user, one function per enum. The
 * source texts are Chinese and are looked up in the "FormHoldup" context; where no translation is
 * installed, Qt gives back the source text itself. No text is kept here, so after a change of
 * language a caller has to ask again. The switches have no default, which lets a compiler warn
 * when a new enum value gets no case; the return after each switch catches such a value at run
 * time.
 */
#include "window/holdup_words.h"

#include <QCoreApplication>

namespace cap {

// The limits are spelled out in the sentences (efficiency above 0 and up to 100 %, capacitance
// loss from 0 to below 100 %), so a changed limit in the analysis needs its sentence changed too.
QString ProblemWords(HoldupProblem problem) {
    switch (problem) {
    case HoldupProblem::None:
        return {};
    case HoldupProblem::NoUnit:
        return QCoreApplication::translate("FormHoldup", "主窗口未选电容单位，无法组成电容组");
    case HoldupProblem::NoSeries:
        return QCoreApplication::translate("FormHoldup", "串联数为 0，无法组成电容组");
    case HoldupProblem::NoParallel:
        return QCoreApplication::translate("FormHoldup", "并联数为 0，无法组成电容组");
    case HoldupProblem::NoCapacitance:
        return QCoreApplication::translate("FormHoldup", "电容量不大于 0，无法组成电容组");
    case HoldupProblem::NegativeEsr:
        return QCoreApplication::translate("FormHoldup", "ESR 为负，无法组成电容组");
    case HoldupProblem::PowerNotPositive:
        return QCoreApplication::translate("FormHoldup", "负载功率须大于 0");
    case HoldupProblem::EfficiencyOutOfRange:
        return QCoreApplication::translate("FormHoldup", "变换器效率须大于 0 且不超过 100 %");
    case HoldupProblem::NegativeVoltage:
        return QCoreApplication::translate("FormHoldup", "起始电压和截止电压不能为负");
    case HoldupProblem::CapacitanceLossOutOfRange:
        return QCoreApplication::translate("FormHoldup", "容量损失须不小于 0 且小于 100 %");
    case HoldupProblem::EsrFactorBelowOne:
        return QCoreApplication::translate("FormHoldup", "ESR 倍数不能小于 1");
    case HoldupProblem::VoltageFactorBelowOne:
        return QCoreApplication::translate("FormHoldup", "降压寿命系数不能小于 1");
    case HoldupProblem::NegativeThermalResistance:
        return QCoreApplication::translate("FormHoldup", "热阻不能为负");
    case HoldupProblem::NegativeTime:
        return QCoreApplication::translate("FormHoldup", "所需备电时间不能为负");
    case HoldupProblem::CurrentLimitNotPositive:
        return QCoreApplication::translate("FormHoldup", "变换器输入限流须大于 0");
    }
    // Not empty, since an empty text stands for no problem.
    return QCoreApplication::translate("FormHoldup", "无法分析");
}

QString FailureWords(HoldupFailure failure) {
    switch (failure) {
    case HoldupFailure::None:
        return {};
    case HoldupFailure::PowerAboveMaximum:
        return QCoreApplication::translate("FormHoldup", "负载功率超过电容组的最大输出功率");
    case HoldupFailure::StartNotAboveCutoff:
        return QCoreApplication::translate("FormHoldup", "起始电压不高于截止电压");
    case HoldupFailure::CurrentAtLimit:
        return QCoreApplication::translate("FormHoldup", "起始电流已达变换器输入限流值");
    }
    return QCoreApplication::translate("FormHoldup", "电容组带不动负载");
}

// None gets words here, where the two functions above give an empty text: it stands for a bank
// that cannot carry the load.
QString EndWords(HoldupEnd end) {
    switch (end) {
    case HoldupEnd::Voltage:
        return QCoreApplication::translate("FormHoldup", "端电压降到截止电压");
    case HoldupEnd::Power:
        return QCoreApplication::translate("FormHoldup", "先到最大功率点，电压崩溃");
    case HoldupEnd::Current:
        return QCoreApplication::translate("FormHoldup", "变换器输入电流达到限流值");
    case HoldupEnd::None:
        return QCoreApplication::translate("FormHoldup", "无法带载");
    }
    return QCoreApplication::translate("FormHoldup", "无法带载");
}

} // namespace cap
