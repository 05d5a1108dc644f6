/*
 * Builds the sentences that tell a user how a life analysis came out, each looked up in the
 * translations at the moment of the call. For a result with a problem, LifeProblemWords names it
 * and VerdictWords repeats those words, while ServiceLifeWords and FlagWords stay empty. For a
 * result without one, VerdictWords judges the hold-up requirement, ServiceLifeWords the required
 * service life and FlagWords the rows beyond their ratings. Nothing is kept between calls, so a
 * caller that wants another language asks again.
 */
#include "window/life/life_words.h"

#include "presentation/holdup_words.h"
#include "presentation/number_string.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace cap {
namespace {

// QT_TRANSLATE_NOOP at the call sites only marks a text for extraction; the lookup happens here,
// so the context must be the same FormLife in both.
QString Tr(const char* source) {
    return QCoreApplication::translate("FormLife", source);
}

QString Number(double value) {
    return NumberString(value, kResultFormat);
}

// The sentence comes back as a template: where it names a row, %1 is still in it for
// LifeProblemWords to fill.
QString RowProblemWords(ProfileProblem problem) {
    switch (problem) {
    case ProfileProblem::None:
        return {};
    case ProfileProblem::ShareNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "第 %1 行：占比须大于 0"));
    case ProfileProblem::SharesNotHundred:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "各行占比之和须为 100 %（允许相差 0.01）"));
    case ProfileProblem::NegativeVoltage:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "第 %1 行：单体电压不能为负"));
    case ProfileProblem::NegativeCurrent:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "第 %1 行：电流有效值不能为负"));
    case ProfileProblem::CurrentWithoutThermalResistance:
        return Tr(QT_TRANSLATE_NOOP(
            "FormLife", "第 %1 行有电流有效值，但未给出单体热阻：填写单体热阻以计入自发热"));
    case ProfileProblem::NoLife:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "第 %1 行算不出寿命：主窗口的基础寿命须大于 0"));
    case ProfileProblem::ServiceLifeNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "所需使用寿命须大于 0"));
    }
    return Tr(QT_TRANSLATE_NOOP("FormLife", "无法分析"));
}

// The rows, from 1, for which the flag holds, as "1、3".
QString FlaggedRows(const LifeResult& result, bool RowLife::*flag) {
    // The indexes count from 0 and the rows shown from 1, so a flag on rows[2] is written as 3.
    // With no flag set the join gives an empty text, which FlagWords takes as nothing to say.
    QStringList rows;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        if (result.rows[i].*flag) {
            rows.append(QString::number(i + 1));
        }
    }
    return rows.join(Tr(QT_TRANSLATE_NOOP("FormLife", "、")));
}

} // namespace

QString LifeYearsText(double years) {
    if (std::isinf(years)) {
        return ReasonWords(HoldupReason::OutOfRange);
    }
    return Tr(QT_TRANSLATE_NOOP("FormLife", "%1 年")).arg(Number(years));
}

QString ServiceLifeWords(const LifeResult& result, std::optional<double> required) {
    if (!result.ok()) {
        return {};
    }
    // Both are dereferenced below, so either one missing ends here.
    if (!result.serviceLifeMet || !required) {
        return Tr(QT_TRANSLATE_NOOP("FormLife", "未给出所需使用寿命"));
    }
    const QString life = LifeYearsText(result.years());
    const QString asked = LifeYearsText(*required / kHoursPerYear);
    return *result.serviceLifeMet
               ? Tr(QT_TRANSLATE_NOOP("FormLife", "满足所需使用寿命：寿命 %1，要求 %2"))
                     .arg(life, asked)
               : Tr(QT_TRANSLATE_NOOP("FormLife", "不满足所需使用寿命：寿命仅 %1，要求 %2"))
                     .arg(life, asked);
}

QString FlagWords(const LifeResult& result) {
    if (!result.ok()) {
        return {};
    }
    QStringList flags;
    const QString overVoltage = FlaggedRows(result, &RowLife::overRatedVoltage);
    if (!overVoltage.isEmpty()) {
        flags.append(
            Tr(QT_TRANSLATE_NOOP("FormLife", "第 %1 行单体电压高于额定电压，寿命按电压系数缩短"))
                .arg(overVoltage));
    }
    const QString overTemperature = FlaggedRows(result, &RowLife::overRatedTemperature);
    if (!overTemperature.isEmpty()) {
        flags.append(Tr(QT_TRANSLATE_NOOP("FormLife", "第 %1 行寿命末期单体温度高于额定温度"))
                         .arg(overTemperature));
    }
    return flags.join(QLatin1Char('\n'));
}

bool IsLoadProblem(HoldupProblem problem) {
    return problem == HoldupProblem::PowerNotPositive ||
           problem == HoldupProblem::EfficiencyOutOfRange ||
           problem == HoldupProblem::NegativeVoltage || problem == HoldupProblem::NegativeTime ||
           problem == HoldupProblem::CurrentLimitNotPositive;
}

QString LifeProblemWords(const LifeResult& result) {
    if (result.holdupProblem != HoldupProblem::None) {
        return ProblemWords(result.holdupProblem);
    }
    QString words = RowProblemWords(result.profileProblem);
    // Sentences about the profile as a whole have no %1, and QString::arg warns when it finds no
    // place to fill.
    if (words.contains(QLatin1String("%1"))) {
        words = words.arg(result.problemRow);
    }
    return words;
}

QString VerdictWords(const LifeResult& result, HoldupProblem loadProblem) {
    if (!result.ok()) {
        return LifeProblemWords(result);
    }
    // A load problem leaves the life valid but the requirement unjudged, so it is told before the
    // requirement is looked at.
    if (loadProblem != HoldupProblem::None) {
        return Tr(QT_TRANSLATE_NOOP("FormLife", "无法计算备电时间：%1"))
            .arg(ProblemWords(loadProblem));
    }
    if (!result.requirement) {
        return Tr(QT_TRANSLATE_NOOP("FormLife", "未给出所需备电时间（在备电分析窗口中填写）"));
    }
    const LifeRequirement& met = *result.requirement;
    if (!met.metAtStart) {
        return Tr(QT_TRANSLATE_NOOP("FormLife", "不满足备电要求：新电容组的备电时间已不足"));
    }
    if (met.metThroughLife) {
        return Tr(QT_TRANSLATE_NOOP("FormLife", "整个寿命期内均满足备电要求（%1）"))
            .arg(LifeYearsText(result.years()));
    }
    // The search's own resolution: a crossing closer to the start than that is the start.
    if (met.metUntil <= 1e-9 * result.life) {
        // For a life of 100000 hours the limit is 0.0001 hour, which the sentence below would give
        // as a meaningless sliver of a year.
        return Tr(QT_TRANSLATE_NOOP("FormLife", "仅在投入使用之初满足备电要求"));
    }
    return Tr(QT_TRANSLATE_NOOP("FormLife", "满足备电要求直至第 %1 年"))
        .arg(Number(met.metUntil / kHoursPerYear));
}

} // namespace cap
