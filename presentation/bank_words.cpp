/*
 * Turns one bank result into display text: missing values return early, then the row's kind picks
 * the wording, and only a quantity reaches the number with unit at the end.
 */
#include "presentation/bank_words.h"

#include "presentation/holdup_words.h"
#include "presentation/number_string.h"

#include <QCoreApplication>

namespace cap {
namespace {

// Looks up at run time what QT_TRANSLATE_NOOP marks at the call; the marked context must equal
// kBankContext, or the source text comes back untranslated.
QString Tr(const char* source) {
    return QCoreApplication::translate(kBankContext, source);
}

} // namespace

QString BankValueText(const BankResultRow& row, const BankValue& value) {
    if (!value.asked) {
        return {};
    }
    // Checked after asked, so a row not asked stays blank instead of showing a dash.
    if (!value.answer) {
        return QStringLiteral("—");
    }
    switch (row.kind) {
    case BankValueKind::Flag:
        return value.flag ? Tr(QT_TRANSLATE_NOOP("FormBank", "是"))
                          : Tr(QT_TRANSLATE_NOOP("FormBank", "否"));
    case BankValueKind::End:
        return EndWords(value.end);
    case BankValueKind::Count:
        // Returns here, so a count never gets a unit.
        return NumberString(value.number, kFieldFormat);
    case BankValueKind::Quantity:
        break;
    }
    const QString number = NumberString(value.number, kResultFormat);
    // An empty unit adds no trailing space.
    return *row.unit == '\0' ? number : number + QLatin1Char(' ') + QString::fromUtf8(row.unit);
}

} // namespace cap
