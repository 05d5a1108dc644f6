#pragma once
// The tables of a local catalogue file: those of the online catalogue that the lookup
// reads, under the same names, and a small table about the copy.

#include <QString>
#include <QStringList>

#include <array>

namespace cap {

// The columns the lookup reads from each table: its ten result columns, the join and the
// four conditions.
inline constexpr std::array<const char*, 13> kLocalPartColumns = {
    "capid", "cap", "RatedVoltage", "danwei", "TYPE",    "size",    "SupplierID",
    "io",    "to",  "esr",          "lo",     "checked", "vipclass"};
inline constexpr std::array<const char*, 2> kLocalSupplierColumns = {"id", "Supplier"};

// Compared as texts, as the server compares its NVARCHAR columns: these must have
// SQLite's text affinity, or "3000" would also match a stored 3000.0.
inline constexpr std::array<const char*, 3> kTextComparedColumns = {"cap", "RatedVoltage",
                                                                    "danwei"};

// Where the copy came from: server, database and the time of the copy (ISO 8601, UTC).
inline constexpr const char* kCopyTable = "catalogue_copy";

// The statements that make an empty local catalogue. The result columns have no declared
// type, so each value keeps the type the server or the import gave it, and a number is
// shown as the online lookup shows it.
QStringList LocalCatalogueSchema();

// Made once the rows are in: the four filter columns, then vipclass for the order.
QString LocalCatalogueIndex();

// The online lookup's rules in SQLite's words; the three values are bound in the same order.
QString LocalCatalogueQueryText();

} // namespace cap
