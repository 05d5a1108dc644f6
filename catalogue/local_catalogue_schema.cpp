/*
 * Supplies the SQL for making, indexing and searching a local catalogue file; running it is left
 * to the callers. The column names here have to agree with the header's lists, which the writer
 * inserts by and the reader checks against.
 */
#include "catalogue/local_catalogue_schema.h"

#include "catalogue/catalogue_query.h"

namespace cap {

// "to" is quoted because it is an SQL keyword.
QStringList LocalCatalogueSchema() {
    return {
        QStringLiteral("CREATE TABLE Supplier (id INTEGER PRIMARY KEY, Supplier TEXT)"),
        QStringLiteral("CREATE TABLE cap (capid, cap TEXT, RatedVoltage TEXT, danwei TEXT, "
                       "TYPE, size, SupplierID INTEGER, io, \"to\", esr, lo, checked INTEGER, "
                       "vipclass NUMERIC)"),
        QStringLiteral("CREATE TABLE %1 (server TEXT, database TEXT, copied_at TEXT)")
            .arg(QLatin1String(kCopyTable)),
    };
}

QString LocalCatalogueIndex() {
    return QStringLiteral(
        "CREATE INDEX cap_lookup ON cap (cap, RatedVoltage, danwei, checked, vipclass)");
}

// The inner join drops a part whose SupplierID matches no supplier.
QString LocalCatalogueQueryText() {
    return QStringLiteral("SELECT * FROM cap INNER JOIN Supplier ON cap.SupplierID = "
                          "Supplier.id WHERE cap = ? AND RatedVoltage = ? AND danwei = ? "
                          "AND checked = 1 ORDER BY vipclass LIMIT %1")
        .arg(kMaxParts);
}

} // namespace cap
