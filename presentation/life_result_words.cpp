/*
 * Turns the life analysis's result values into display text, in the same three parts as a hold-up
 * row. LifeShownValue gives the reason's words where there is no value, and otherwise formats by
 * the row's kind with the help of RowList and Notes; LifeValueText joins the parts.
 */
#include "presentation/life_result_words.h"

#include "presentation/holdup_words.h"
#include "presentation/number_string.h"

#include <QCoreApplication>
#include <QStringList>

namespace cap {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate("FormLife", source);
}

QString ReasonWords(LifeReason reason) {
    switch (reason) {
    case LifeReason::None:
        return {};
    case LifeReason::NotComputed:
        return QStringLiteral("—");
    case LifeReason::NoLoad:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "无法计算备电时间"));
    case LifeReason::CannotCarry:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "带不动负载"));
    case LifeReason::NoRequiredTime:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "未给出所需备电时间"));
    case LifeReason::NoServiceLife:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "未给出所需使用寿命"));
    // This reason puts a word in the row where an empty list would show nothing.
    case LifeReason::NoRowFlagged:
        return Tr(QT_TRANSLATE_NOOP("FormLife", "无"));
    case LifeReason::OutOfRange:
        break;
    }
    // A life beyond the range of numbers is said as the hold-up analysis says it.
    return cap::ReasonWords(HoldupReason::OutOfRange);
}

// Row numbers are written as stored, with nothing added: rows 2 and 5 give "2, 5". An empty list
// gives an empty text.
QString RowList(const LifeValue& value) {
    QStringList rows;
    for (const std::size_t row : value.rows) {
        rows.append(QString::number(row));
    }
    return rows.join(QStringLiteral(", "));
}

// Both notes can appear, the voltage's first.
QString Notes(const LifeValue& value) {
    QString note;
    if (value.overRatedVoltage) {
        note += Tr(QT_TRANSLATE_NOOP("FormLife", "（高于额定电压）"));
    }
    if (value.overRatedTemperature) {
        note += Tr(QT_TRANSLATE_NOOP("FormLife", "（寿命末期高于额定温度）"));
    }
    return note;
}

} // namespace

QString LifeText(const char* source) {
    return *source == '\0' ? QString() : Tr(source);
}

LifeShown LifeShownValue(const LifeResultRow& row, const LifeValue& value) {
    if (value.reason != LifeReason::None) {
        // The argument's type selects the LifeReason overload above, not the hold-up one of the
        // same name.
        return {ReasonWords(value.reason), {}, {}};
    }
    switch (row.kind) {
    case LifeValueKind::YesNo:
        return {value.yes ? Tr(QT_TRANSLATE_NOOP("FormLife", "是"))
                          : Tr(QT_TRANSLATE_NOOP("FormLife", "否")),
                {},
                {}};
    case LifeValueKind::RowList:
        return {RowList(value), {}, {}};
    // The cast drops any fraction, and the count is written in full digits instead of through
    // NumberString.
    case LifeValueKind::Count:
        return {QString::number(static_cast<qlonglong>(value.number)), {}, {}};
    case LifeValueKind::Quantity:
    case LifeValueKind::Years:
        break;
    }
    // Unlike a hold-up row's unit, this one is translated. An empty unit stays empty, which
    // LifeValueText relies on to leave out the space.
    return {NumberString(value.number, kResultFormat), LifeText(row.unit), Notes(value)};
}

QString LifeValueText(const LifeResultRow& row, const LifeValue& value) {
    const LifeShown shown = LifeShownValue(row, value);
    return shown.unit.isEmpty() ? shown.value + shown.note
                                : shown.value + QLatin1Char(' ') + shown.unit + shown.note;
}

} // namespace cap
