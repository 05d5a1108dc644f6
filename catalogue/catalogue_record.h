#pragma once
// One part found by a lookup: the texts of its ten result columns, as the lists show them,
// and the one table of those columns that everything reading or showing them goes by.

#include <QString>

#include <array>

namespace cap {

// The text that stands for a null or all-blank value.
inline const QString EmptyMarker = QStringLiteral("N");

struct CatalogueRecord {
    QString cap;
    QString RatedVoltage;
    QString TYPE;
    QString size;
    QString Supplier;
    QString io;
    QString to;
    QString esr;
    QString capid;
    QString lo;
};

struct CatalogueColumn {
    const char* name;                 // the column of the query's result
    QString CatalogueRecord::*member; // where a record keeps its text
    const char* list;                 // the result list that shows it
    const char* field;                // the field a row of that list fills; none for two
};

// In the result lists' order, which is also the order in which a chosen row moves them.
inline constexpr std::array<CatalogueColumn, 10> kCatalogueColumns = {{
    {"cap", &CatalogueRecord::cap, "cmbC", "txt_C"},
    {"RatedVoltage", &CatalogueRecord::RatedVoltage, "cmbV_c", "txtV_c"},
    {"TYPE", &CatalogueRecord::TYPE, "cmbType", nullptr},
    {"Supplier", &CatalogueRecord::Supplier, "cmbSup", "txtSup"},
    {"esr", &CatalogueRecord::esr, "cmbEsr", "txtEsr"},
    {"size", &CatalogueRecord::size, "cmbSize", "txtSize"},
    {"capid", &CatalogueRecord::capid, "cmbID", nullptr},
    {"io", &CatalogueRecord::io, "cmbIo", "txtIo"},
    {"lo", &CatalogueRecord::lo, "cmbLo", "txtLo"},
    {"to", &CatalogueRecord::to, "cmbTo", "txtTo"},
}};

} // namespace cap
