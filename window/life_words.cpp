/*
 * Turns a LifeResult into one sentence for the user. VerdictWords goes from the most basic
 * obstacle to the finest answer: a failed analysis, a load problem, no requirement given, then how
 * long the requirement is met. The first case that applies decides, so the order of the tests
 * matters. LifeProblemWords supplies the failure text, and a hold-up problem goes before a profile
 * problem.
 */
#include "window/life_words.h"

#include "engine/significant_text.h"
#include "report/holdup_words.h"

#include <QCoreApplication>

namespace cap {
namespace {

constexpr int kShownDigits = 4;

// Every caller wraps its literal in QT_TRANSLATE_NOOP with this same context, so that the
// translation tools find it; a text marked under another context would stay untranslated here.
QString Tr(const char* source) {
    return QCoreApplication::translate("FormLife", source);
}

QString Number(double value) {
    return QString::fromStdString(SignificantText(value, kShownDigits));
}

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
    case ProfileProblem::NoLife:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "第 %1 行算不出寿命：主窗口的基础寿命须大于 0"));
    }
    // Reached only by a value without a case above, so that even then the result is not an empty
    // text, which would read as no problem.
    return Tr(QT_TRANSLATE_NOOP("FormLife", "无法分析"));
}

} // namespace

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
    // Only texts about a single row hold %1: problemRow 3 gives "第 3 行…". The text on the sum of
    // the shares has "100 %" without a digit after the sign, so it passes unchanged.
    if (words.contains(QLatin1String("%1"))) {
        words = words.arg(result.problemRow);
    }
    return words;
}

QString VerdictWords(const LifeResult& result, HoldupProblem loadProblem) {
    if (!result.ok()) {
        return LifeProblemWords(result);
    }
    if (loadProblem != HoldupProblem::None) {
        return Tr(QT_TRANSLATE_NOOP("FormLife", "无法计算备电时间：%1"))
            .arg(ProblemWords(loadProblem));
    }
    // Must come before the dereference below, as the requirement is optional.
    if (!result.requirement) {
        return Tr(QT_TRANSLATE_NOOP("FormLife", "未给出所需备电时间（在备电分析窗口中填写）"));
    }
    const LifeRequirement& met = *result.requirement;
    if (!met.metAtStart) {
        return Tr(QT_TRANSLATE_NOOP("FormLife", "不满足备电要求：新电容组的备电时间已不足"));
    }
    if (met.metThroughLife) {
        return Tr(QT_TRANSLATE_NOOP("FormLife", "整个寿命期内均满足备电要求（%1 年）"))
            .arg(Number(result.years()));
    }
    // The search's own resolution: a crossing closer to the start than that is the start.
    if (met.metUntil <= 1e-9 * result.life) {
        // With a life of 100000 hours the limit is 0.0001 hours; without this case the text below
        // would name a vanishingly small year.
        return Tr(QT_TRANSLATE_NOOP("FormLife", "仅在投入使用之初满足备电要求"));
    }
    return Tr(QT_TRANSLATE_NOOP("FormLife", "满足备电要求直至第 %1 年"))
        .arg(Number(met.metUntil / kHoursPerYear));
}

} // namespace cap
