/*
 * Builds the lines that sum up one selection run and joins them with newlines. The counts come
 * first in each case; the reasons for exclusion and the word on derating follow only where nothing
 * was listed, and the line on volumes wherever some are unknown. The texts reach Tr through
 * variables or as marked literals, so QT_TRANSLATE_NOOP is what lets the translation tools find
 * them.
 */
#include "window/select/select_status.h"

#include "presentation/number_string.h"

#include <QCoreApplication>
#include <QStringList>

namespace cap {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate("FormSelect", source);
}

void AddRuledOut(QStringList& lines, std::size_t count, const char* words) {
    if (count > 0) {
        lines.append(Tr(words).arg(count));
    }
}

QString SuggestionText(const SelectionSuggestion& suggestion) {
    return Tr(QT_TRANSLATE_NOOP("FormSelect", "降额至 %1 % 可列出 %2 个型号（首个每串 %3 节）"))
        .arg(NumberString(suggestion.deratingPercent, kFieldFormat))
        .arg(suggestion.listed)
        .arg(suggestion.series);
}

} // namespace

QString SelectionStatusText(const SelectionResult& result,
                            const std::optional<SelectionSuggestion>& suggestion) {
    QStringList lines{
        Tr(QT_TRANSLATE_NOOP("FormSelect",
                             "共 %1 个型号满足要求，已显示前 %2 个（读取 %3 个，跳过 %4 个）"))
            .arg(result.listed)
            .arg(result.rows.size())
            .arg(result.read)
            .arg(result.skipped)};
    if (result.listed == 0) {
        AddRuledOut(lines, result.tooManySeries,
                    QT_TRANSLATE_NOOP("FormSelect", "母线电压所需串联数过多：排除 %1 个"));
        AddRuledOut(lines, result.cellsOverLimits,
                    QT_TRANSLATE_NOOP("FormSelect", "单体电压超出额定或浪涌电压：排除 %1 个"));
        AddRuledOut(lines, result.lifeTooShort,
                    QT_TRANSLATE_NOOP("FormSelect", "寿命短于要求：排除 %1 个"));
        AddRuledOut(lines, result.holdupNotMet,
                    QT_TRANSLATE_NOOP("FormSelect", "并联再多也达不到备电时间：排除 %1 个"));
        // With 5 read and 5 skipped no part was left to judge, so nothing is said of derating;
        // with 5 read and 4 skipped and no suggestion, the second text is added.
        if (suggestion) {
            lines.append(SuggestionText(*suggestion));
        } else if (result.read > result.skipped) {
            lines.append(Tr(QT_TRANSLATE_NOOP("FormSelect", "降额至 1 % 也没有型号满足要求")));
        }
    }
    if (result.volumeUnknown > 0) {
        lines.append(Tr(QT_TRANSLATE_NOOP("FormSelect", "%1 个型号的尺寸算不出体积"))
                         .arg(result.volumeUnknown));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace cap
