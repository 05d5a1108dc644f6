#pragma once
// One part found by a lookup: the texts of its ten result columns, as the lists show them,
// and the one table of those columns that everything reading or showing them goes by.

#include "engine/field_catalogue.h"

#include <QString>

#include <array>
#include <optional>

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
    std::optional<FieldId> field;     // the field a row of that list fills; none for two
};

// In the result lists' order, which is also the order in which a chosen row moves them.
inline constexpr std::array<CatalogueColumn, 10> kCatalogueColumns = {{
    {"cap", &CatalogueRecord::cap, "cmbC", FieldId::CellCapacitance},
    {"RatedVoltage", &CatalogueRecord::RatedVoltage, "cmbV_c", FieldId::CellVoltage},
    {"TYPE", &CatalogueRecord::TYPE, "cmbType", std::nullopt},
    {"Supplier", &CatalogueRecord::Supplier, "cmbSup", FieldId::Supplier},
    {"esr", &CatalogueRecord::esr, "cmbEsr", FieldId::CellEsr},
    {"size", &CatalogueRecord::size, "cmbSize", FieldId::Size},
    {"capid", &CatalogueRecord::capid, "cmbID", std::nullopt},
    {"io", &CatalogueRecord::io, "cmbIo", FieldId::RatedRipple},
    {"lo", &CatalogueRecord::lo, "cmbLo", FieldId::BaseLife},
    {"to", &CatalogueRecord::to, "cmbTo", FieldId::RatedTemperature},
}};

} // namespace cap
