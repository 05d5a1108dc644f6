/*
 * Turns the calculator's inputs into the three texts that fill the lookup query's placeholders.
 */
#include "catalogue/catalogue_query.h"

#include "engine/cap_units.h"
#include "engine/number_format.h"

namespace cap {

LookupQuery QueryFor(const cap::CalcInputs& inputs) {
    return {QString::fromStdString(cap::FormatNumber(inputs.Cap, cap::kFieldFormat)),
            QString::fromStdString(cap::FormatNumber(inputs.Volt, cap::kFieldFormat)),
            QString::fromStdString(inputs.UnitName)};
}

// The placeholders must keep the order BoundValues binds in: capacitance, voltage, unit. With more
// than 20 matches, the vipclass order decides which are returned.
QString CatalogueQueryText() {
    return QStringLiteral("SELECT TOP %1 * FROM cap INNER JOIN Supplier ON cap.SupplierID = "
                          "Supplier.id WHERE cap = ? AND RatedVoltage = ? AND danwei = ? "
                          "AND checked = 1 ORDER BY vipclass")
        .arg(kMaxParts);
}

} // namespace cap
