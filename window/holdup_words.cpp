#include "window/holdup_words.h"

namespace cap {

QString ProblemWords(HoldupProblem problem) {
    switch (problem) {
    case HoldupProblem::None:
        return {};
    case HoldupProblem::NoUnit:
        return QStringLiteral("主窗口未选电容单位，无法组成电容组");
    case HoldupProblem::NoSeries:
        return QStringLiteral("串联数为 0，无法组成电容组");
    case HoldupProblem::NoParallel:
        return QStringLiteral("并联数为 0，无法组成电容组");
    case HoldupProblem::NoCapacitance:
        return QStringLiteral("电容量不大于 0，无法组成电容组");
    case HoldupProblem::NegativeEsr:
        return QStringLiteral("ESR 为负，无法组成电容组");
    case HoldupProblem::PowerNotPositive:
        return QStringLiteral("负载功率须大于 0");
    case HoldupProblem::EfficiencyOutOfRange:
        return QStringLiteral("变换器效率须大于 0 且不超过 100 %");
    case HoldupProblem::NegativeVoltage:
        return QStringLiteral("起始电压和截止电压不能为负");
    case HoldupProblem::CapacitanceLossOutOfRange:
        return QStringLiteral("容量损失须不小于 0 且小于 100 %");
    case HoldupProblem::EsrFactorBelowOne:
        return QStringLiteral("ESR 倍数不能小于 1");
    case HoldupProblem::VoltageFactorBelowOne:
        return QStringLiteral("降压寿命系数不能小于 1");
    case HoldupProblem::NegativeThermalResistance:
        return QStringLiteral("热阻不能为负");
    case HoldupProblem::NegativeTime:
        return QStringLiteral("所需备电时间不能为负");
    }
    return QStringLiteral("无法分析");
}

QString FailureWords(HoldupFailure failure) {
    switch (failure) {
    case HoldupFailure::None:
        return {};
    case HoldupFailure::PowerAboveMaximum:
        return QStringLiteral("负载功率超过电容组的最大输出功率");
    case HoldupFailure::StartNotAboveCutoff:
        return QStringLiteral("起始电压不高于截止电压");
    }
    return QStringLiteral("电容组带不动负载");
}

QString EndWords(HoldupEnd end) {
    switch (end) {
    case HoldupEnd::Voltage:
        return QStringLiteral("端电压降到截止电压");
    case HoldupEnd::Power:
        return QStringLiteral("先到最大功率点，电压崩溃");
    case HoldupEnd::None:
        return QStringLiteral("无法带载");
    }
    return QStringLiteral("无法带载");
}

} // namespace cap
