#include "report/report_input_rows.h"

#include "presentation/number_string.h"

#include <QCoreApplication>

namespace cap {
namespace {

// A unit such as "W" has no entry and stays as it is.
QString InputText(const char* source) {
    return QCoreApplication::translate(kAnalysisInputContext, source);
}

} // namespace

ReportRow InputRow(const char* caption, const char* unit, const char* hint,
                   const std::optional<double>& value) {
    if (!value) {
        return {InputText(caption), hint ? InputText(hint) : QString(), {}, {}};
    }
    return {InputText(caption), NumberString(*value, kFieldFormat), InputText(unit), {}};
}

} // namespace cap
