/*
 * Puts a bank analysis into translated text for the verdict label and the report.
 * BankVerdictWords() chooses: a problem gives its one message, otherwise the lines for rating,
 * surge and readiness are joined, each built by its own helper.
 */
#include "window/bank/form_bank.h"

#include "engine/bank_results.h"
#include "presentation/holdup_words.h"
#include "presentation/number_string.h"

#include <QCoreApplication>
#include <QStringList>

namespace cap {
namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and the
// source text is shown.
QString Tr(const char* source) {
    return QCoreApplication::translate("FormBank", source);
}

QString Volts(double value) {
    return NumberString(value, kResultFormat) + QStringLiteral(" V");
}

// Holdup and None have no words here and give an empty string; the caller deals with both before
// it gets this far. There is no default label, so a compiler that checks switches can point out a
// new enumerator.
QString ProblemWords(BankProblem problem) {
    switch (problem) {
    case BankProblem::ToleranceOutOfRange:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "容量偏差须不小于 0 且小于 100 %"));
    case BankProblem::NegativeLeakage:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "漏电流不能为负"));
    case BankProblem::LeakageMinAboveMax:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "最小漏电流大于最大漏电流"));
    case BankProblem::ResistanceNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "均衡电阻须大于 0"));
    case BankProblem::NegativeAccuracy:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "主动均衡精度不能为负"));
    case BankProblem::NegativeBalancerCurrent:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "均衡器静态电流不能为负"));
    case BankProblem::SurgeNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "浪涌电压须大于 0"));
    case BankProblem::StandbyTargetNotBelowStart:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "待机终止电压须低于起始电压"));
    case BankProblem::NegativeStandbyTarget:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "待机终止电压不能为负"));
    case BankProblem::ChargeCurrentNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "充电电流须大于 0"));
    case BankProblem::ChargePowerNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "充电输入功率上限须大于 0"));
    case BankProblem::ChargeEfficiencyOutOfRange:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "充电效率须大于 0 且不超过 100 %"));
    case BankProblem::ChargeWithinOutOfRange:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "充满判据须大于 0 且小于 100 %"));
    case BankProblem::ColdFactorNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormBank", "低温系数须大于 0"));
    case BankProblem::Holdup:
    case BankProblem::None:
        break;
    }
    return {};
}

QString RatingLine(const BankDesign& design) {
    const std::optional<double> worst = WorstCellVoltage(design);
    const double rated = design.bank.cellRatedVoltage;
    // No value means that the cell voltage has no upper bound, so there is no number to hold
    // against the rating.
    if (!worst) {
        return Tr(QT_TRANSLATE_NOOP("FormBank", "无均衡时漏电流差使单体电压没有上限：需要均衡"));
    }
    // Reaching the rating exactly still passes: with 2.7 V rated, a worst cell of 2.7 V is within
    // it and 2.8 V is over.
    if (*worst > rated) {
        return Tr(QT_TRANSLATE_NOOP("FormBank", "最坏单体电压 %1，超过额定电压 %2"))
            .arg(Volts(*worst), Volts(rated));
    }
    return Tr(QT_TRANSLATE_NOOP("FormBank", "最坏单体电压 %1，不超过额定电压 %2"))
        .arg(Volts(*worst), Volts(rated));
}

QString SurgeLine(const BankDesign& design, double surge) {
    const QString charge = Volts(design.cellChargeVoltage);
    // As with the rating, only a voltage strictly above the surge limit counts as over.
    return design.cellChargeVoltage > surge
               ? Tr(QT_TRANSLATE_NOOP("FormBank", "充电时单体电压 %1，超过浪涌电压 %2"))
                     .arg(charge, Volts(surge))
               : Tr(QT_TRANSLATE_NOOP("FormBank", "充电时单体电压 %1，不超过浪涌电压 %2"))
                     .arg(charge, Volts(surge));
}

QString ReadyLine(const BankDesign& design) {
    // The two optionals are tested in this order because the later lines dereference them: without
    // a voltage no charge is enough, and without a time only the voltage to reach can be named.
    if (!design.readyVoltage) {
        return Tr(QT_TRANSLATE_NOOP("FormBank", "起始电压下寿命末期的组件也达不到所需备电时间"));
    }
    if (!design.readyTime) {
        return Tr(QT_TRANSLATE_NOOP("FormBank", "内部电压达到 %1 即可满足所需备电时间"))
            .arg(Volts(*design.readyVoltage));
    }
    return Tr(QT_TRANSLATE_NOOP("FormBank", "充电 %1 s 后内部电压达到 %2，满足所需备电时间"))
        .arg(NumberString(*design.readyTime, kResultFormat), Volts(*design.readyVoltage));
}

} // namespace

QString BankVerdictWords(const BankDesign& design, const BankOptions& options, bool withLoad) {
    if (design.problem == BankProblem::Holdup) {
        // The qualified name picks the hold-up overload declared directly in cap, not the one in
        // the unnamed namespace above.
        return cap::ProblemWords(design.holdupProblem);
    }
    if (design.problem != BankProblem::None) {
        return ProblemWords(design.problem);
    }
    // The rating line always stands first. A surge voltage adds a second line, and readiness comes
    // last, only if it was asked for and the analysis ran with the load.
    QStringList lines{RatingLine(design)};
    if (options.surgeVoltage) {
        lines << SurgeLine(design, *options.surgeVoltage);
    }
    if (withLoad && design.readyAsked) {
        lines << ReadyLine(design);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace cap
