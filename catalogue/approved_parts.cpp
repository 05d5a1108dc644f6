/*
 * Turns one row of the approved-parts query into the engine's part record, passing each value
 * through PartText into the text field at the same position.
 */
#include "catalogue/approved_parts.h"

#include "catalogue/record_text.h"

#include <QVariant>

#include <charconv>

namespace cap {

namespace {

std::string ShortestText(double value) {
    std::array<char, 32> buffer{};
    // A double's shortest form takes at most 24 characters, so the buffer suffices; 450.0 becomes
    // "450".
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), written.ptr};
}

} // namespace

std::string PartText(const QVariant& value) {
    if (value.isNull()) {
        return {};
    }
    if (HoldsNumber(value)) {
        return ShortestText(value.toDouble());
    }
    return value.toString().toStdString();
}

QString ApprovedPartsQueryText() {
    return QStringLiteral("SELECT * FROM cap INNER JOIN Supplier ON cap.SupplierID = "
                          "Supplier.id WHERE checked = 1");
}

CataloguePart PartFromValues(const std::array<QVariant, kApprovedPartColumns.size()>& values) {
    CataloguePart part;
    // Same order as kApprovedPartColumns: danwei, fifth there, fills unit. The assertion catches a
    // differing count, not two swapped fields.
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
