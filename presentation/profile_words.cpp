/*
 * Turns load profile results into display text. ProfileVerdictWords is the widest entry: it gives
 * the problem's words, or else a line from ProfileRunVerdict for each bank, while ProfileValueText
 * words a single row of the result table. FailureWords serves both, so a failure reads the same in
 * the table and in the verdict.
 */
#include "presentation/profile_words.h"

#include "presentation/holdup_words.h"
#include "presentation/number_string.h"

#include <QCoreApplication>
#include <QStringList>

namespace cap {
namespace {

// The marks below spell the context as a literal, which lupdate needs; kProfileContext has to name
// the same context for the lookup to find their translations.
QString Tr(const char* source) {
    return QCoreApplication::translate(kProfileContext, source);
}

QString FailureWords(StepFailure failure) {
    switch (failure) {
    case StepFailure::Voltage:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "端电压降到截止电压"));
    case StepFailure::Power:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "达到最大功率点"));
    case StepFailure::Current:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "达到电流限制"));
    // No failure gives an empty text, so a failure row for a bank that had none stays blank.
    case StepFailure::None:
        break;
    }
    return {};
}

QString Volts(double value) {
    return NumberString(value, kResultFormat) + QStringLiteral(" V");
}

} // namespace

QString ProfileProblemWords(const ProfileResult& result) {
    switch (result.problem) {
    // The profile wraps the hold-up analysis's own problem; holdupProblem is read in this case
    // alone, and its words come from the hold-up context.
    case LoadProfileProblem::Holdup:
        return ProblemWords(result.holdupProblem);
    case LoadProfileProblem::NoSteps:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "负载曲线没有步骤：请添加一行"));
    case LoadProfileProblem::StepNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "每一步的时长须大于 0 s"));
    case LoadProfileProblem::ValueNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "功率、电流或充电步骤的数值须大于 0"));
    case LoadProfileProblem::ChargePowerNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "充电步骤的输入功率上限须大于 0"));
    case LoadProfileProblem::ChargeEfficiencyOutOfRange:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "充电效率须大于 0 且不超过 100 %"));
    case LoadProfileProblem::RepeatNotPositive:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "重复次数须为不小于 1 的整数"));
    case LoadProfileProblem::None:
        break;
    }
    return {};
}

QString StepKindWords(StepKind kind) {
    switch (kind) {
    case StepKind::Power:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "功率"));
    case StepKind::Current:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "电流"));
    case StepKind::Charge:
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "充电"));
    // Rest shares the final return with any value outside the enumeration.
    case StepKind::Rest:
        break;
    }
    return Tr(QT_TRANSLATE_NOOP("FormProfile", "静置"));
}

QString ProfileValueText(const ProfileResultRow& row, const ProfileValue& value) {
    // The order matters: a row that was not asked stays blank even though it has no answer either,
    // and the dash is kept for one that was asked in vain.
    if (!value.asked) {
        return {};
    }
    if (!value.answer) {
        return QStringLiteral("—");
    }
    switch (row.kind) {
    case ProfileValueKind::Flag:
        return value.flag ? Tr(QT_TRANSLATE_NOOP("FormProfile", "是"))
                          : Tr(QT_TRANSLATE_NOOP("FormProfile", "否"));
    case ProfileValueKind::Failure:
        return FailureWords(value.failure);
    case ProfileValueKind::Count:
        return NumberString(value.number, kFieldFormat);
    case ProfileValueKind::Quantity:
        break;
    }
    const QString number = NumberString(value.number, kResultFormat);
    // The unit is tested by its first character, so it must not be null; a quantity with an empty
    // unit is the bare number, without a trailing space.
    return *row.unit == '\0' ? number : number + QLatin1Char(' ') + QString::fromUtf8(row.unit);
}

QString ProfileRunVerdict(const ProfileRun& run, bool endOfLife) {
    const QString bank = endOfLife ? Tr(QT_TRANSLATE_NOOP("FormProfile", "寿命末期电容组"))
                                   : Tr(QT_TRANSLATE_NOOP("FormProfile", "新电容组"));
    // The run's outcome decides which fields are read: the lowest voltage with its step and time
    // here, the failing step, time and cause below.
    if (run.ridesThrough) {
        // All four texts go in with one arg call, so inserted text is not searched for markers,
        // and a translation may put the markers in another order.
        return Tr(QT_TRANSLATE_NOOP("FormProfile", "%1：全程带载，最低端电压 %2（第 %3 步，%4 s）"))
            .arg(bank, Volts(run.minTerminal), QString::number(run.minAtStep),
                 NumberString(run.minAt, kResultFormat));
    }
    return Tr(QT_TRANSLATE_NOOP("FormProfile", "%1：在第 %2 步、%3 s 失效：%4"))
        .arg(bank, QString::number(run.failsAtStep), NumberString(run.failsAt, kResultFormat),
             FailureWords(run.failure));
}

QString ProfileVerdictWords(const ProfileResult& result) {
    if (result.problem != LoadProfileProblem::None) {
        return ProfileProblemWords(result);
    }
    // The new bank comes first; the flag only chooses the bank's name and has to match the run
    // passed with it.
    return QStringList{ProfileRunVerdict(result.beginOfLife, false),
                       ProfileRunVerdict(result.endOfLife, true)}
        .join(QLatin1Char('\n'));
}

} // namespace cap
