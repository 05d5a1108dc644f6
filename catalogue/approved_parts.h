#pragma once
// The selection's read of the catalogue: every approved part with a supplier, as the lookup
// takes them, from the server or from a local file, each as the engine's part record.

#include "engine/selection.h"

#include <QString>
#include <QVariant>

#include <array>

namespace cap {

// The same text for the server and for a local file; it holds no value from outside.
QString ApprovedPartsQueryText();

// The columns the selection reads, in the order PartFromValues takes their values.
inline constexpr std::array<const char*, 11> kApprovedPartColumns = {
    "capid", "TYPE", "Supplier", "cap",      "danwei", "RatedVoltage",
    "esr",   "lo",   "to",       "vipclass", "size"};

// The rated ripple current, which the selection does not size by but the main window shows
// for a chosen part; read beside the columns above.
inline constexpr const char* kRippleColumn = "io";

// A value as a part's text: as stored, a number in the shortest form that reads back as the
// same double, a null as an empty text.
std::string PartText(const QVariant& value);

// A part of the query's result from its values in kApprovedPartColumns order, each by
// PartText.

CataloguePart PartFromValues(const std::array<QVariant, kApprovedPartColumns.size()>& values);

// How often a read of many parts says how far it has got.
inline constexpr qint64 kPartsProgressStep = 1000;

} // namespace cap
