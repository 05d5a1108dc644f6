/*
 * Gives the query for approved parts and turns the values of one result row into the engine's part
 * record, with every field kept as text.
 */
#include "catalogue/approved_parts.h"

#include "catalogue/record_text.h"
#include "engine/number_format.h"

#include <QVariant>

namespace cap {

std::string PartText(const QVariant& value) {
    if (value.isNull()) {
        return {};
    }
    if (HoldsNumber(value)) {
        return FormatNumber(value.toDouble(), kExactFormat);
    }
    return value.toString().toStdString();
}

QString ApprovedPartsQueryText() {
    // The inner join drops a part whose SupplierID matches no supplier.
    return QStringLiteral("SELECT * FROM cap INNER JOIN Supplier ON cap.SupplierID = "
                          "Supplier.id WHERE checked = 1");
}

CataloguePart PartFromValues(const std::array<QVariant, kApprovedPartColumns.size()>& values) {
    CataloguePart part;
    // Must stand in the order of kApprovedPartColumns, since values are matched by position: the
    // eleventh value, "size", goes to part.size. The assertion below checks the count only, not
    // the order.
    std::string* const fields[] = {&part.capid, &part.model,        &part.supplier, &part.cap,
                                   &part.unit,  &part.ratedVoltage, &part.esr,      &part.lo,
                                   &part.to,    &part.vipclass,     &part.size};
    static_assert(std::size(fields) == kApprovedPartColumns.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        *fields[i] = PartText(values[i]);
    }
    // The query takes approved parts with a supplier only.
    part.approved = true;
    return part;
}

} // namespace cap
