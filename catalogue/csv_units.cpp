#include "catalogue/csv_units.h"

#include "catalogue/excerpt.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace cap {
namespace {

const CsvColumnUnit* UnitOf(const char* column) {
    for (const CsvColumnUnit& unit : kCsvColumnUnits) {
        if (qstrcmp(unit.column, column) == 0) {
            return &unit;
        }
    }
    return nullptr;
}

// A number, then what follows it once blanks are skipped.
QString AfterTheNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*(.*)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(3) : QString();
}

// A letter (F, m, Ω) or a sign such as % or ° starts a unit; a comma or a second point does not.
bool StartsAUnit(const QString& rest) {
    if (rest.isEmpty()) {
        return false;
    }
    const QChar first = rest.front();
    return first.isLetter() || first.isSymbol() || first == u'%';
}

} // namespace

QString UnitFault(const char* column, const QString& text) {
    const CsvColumnUnit* unit = UnitOf(column);
    if (unit == nullptr || !StartsAUnit(AfterTheNumber(text))) {
        return {};
    }
    return QCoreApplication::translate("Catalogue", "%1 的值%2带有单位；此列只写数，单位为 %3。")
        .arg(QLatin1String(column), QStringLiteral("“") + Excerpt(text) + QStringLiteral("”"),
             QCoreApplication::translate("Catalogue", unit->unit));
}

} // namespace cap
