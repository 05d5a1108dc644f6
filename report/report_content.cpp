#include "report/report_content.h"

#include "engine/field_catalogue.h"
#include "engine/number_text.h"

#include <QCoreApplication>

namespace cap {

QString ReportContent::field(const char* name) const {
    for (const auto& [fieldName, text] : fields) {
        if (fieldName == QLatin1String(name)) {
            return text;
        }
    }
    return {};
}

ReportContent ReportContentOf(const FieldStore& fields, ReportMode mode, const QString& unitName) {
    ReportContent content;
    content.mode = mode;
    content.unitName = unitName;
    for (const FieldDefault& f : TextFieldDefaults()) {
        content.fields.emplace_back(
            QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size())),
            QString::fromStdString(fields.text(f.name)));
    }
    content.chargeMinutes = MinutesText(content.field("txtCt"));
    content.dischargeMinutes = MinutesText(content.field("txtfdt"));
    return content;
}

QString MinutesText(const QString& secondsText) {
    const double seconds = ParseNumber(secondsText.toStdString());
    const std::string minutes = FormatFixed(seconds / 60, "#0.0");
    return QCoreApplication::translate("Form1", "%1分钟").arg(QString::fromStdString(minutes));
}

} // namespace cap
