/*
 * Copies the window's fields into a ReportContent that no longer needs the field store, and looks
 * them up again by key or by control name.
 */
#include "report/report_content.h"

#include "engine/field_catalogue.h"
#include "engine/number_text.h"
#include "presentation/number_string.h"

#include <QCoreApplication>

namespace cap {

QString ReportContent::field(FieldId key) const {
    // The index is a position in the field table, so fields must keep that order; content not yet
    // filled gives an empty text.
    const std::size_t index = IndexOf(key);
    return index < fields.size() ? fields[index].second : QString();
}

QString ReportContent::field(const char* name) const {
    const std::optional<FieldId> key = FieldNamed(name);
    return key ? field(*key) : QString();
}

ReportContent ReportContentOf(const FieldStore& fields, ReportMode mode, const QString& unitName) {
    ReportContent content;
    content.mode = mode;
    content.unitName = unitName;
    for (const FieldRow& row : kFields) {
        content.fields.emplace_back(
            QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())),
            QString::fromStdString(fields.text(row.id)));
    }
    // Both labels read the fields just copied, so they must come after the loop.
    content.chargeMinutes = MinutesText(content.field(FieldId::ChargeTime));
    content.dischargeMinutes = MinutesText(content.field(FieldId::DischargeTime));
    return content;
}

QString MinutesText(const QString& secondsText) {
    const double seconds = ParseNumber(secondsText.toStdString());
    // 90 seconds are 90 / 60 = 1.5 minutes.
    return QCoreApplication::translate("Form1", "%1分钟")
        .arg(NumberString(seconds / 60, DecimalsFormat(1)));
}

} // namespace cap
