#pragma once
// One part found by a lookup: the texts of its ten result columns, as the lists show them.

#include <QString>

#include <array>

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

// The result columns in the order a row is read.
inline constexpr std::array<const char*, 10> kCatalogueColumns = {
    "cap", "RatedVoltage", "TYPE", "size", "Supplier", "io", "to", "esr", "capid", "lo"};
