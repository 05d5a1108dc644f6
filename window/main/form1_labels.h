#pragma once
// Which Label1 member stands beside which field: its caption to the left, its unit to the
// right. The members' indexes are the design's; everything that reaches a field's labels
// goes through this table.

#include "engine/field_catalogue.h"

#include <array>
#include <cstddef>
#include <optional>

namespace cap {

inline constexpr std::size_t kLabel1Count = 37;
inline constexpr std::size_t kNoLabel = kLabel1Count;

struct FieldLabels {
    FieldId field;
    std::size_t caption; // kNoLabel: the field's frame title names it
    std::size_t unit;    // kNoLabel: the field has no unit beside it
};

inline constexpr std::array<FieldLabels, kFieldCount> kFieldLabels = {{
    {FieldId::ModuleCapacitance, 8, 10},
    {FieldId::ModuleVoltage, 9, 11},
    {FieldId::ChargeCurrent, 3, 7},
    {FieldId::ChargeTime, 0, 4},
    {FieldId::MinimumVoltage, 19, 18},
    {FieldId::DischargeCurrent, 14, 12},
    {FieldId::DischargeTime, 15, 13},
    {FieldId::LifeHours, 21, 32},
    {FieldId::LifeYears, 34, 33},
    {FieldId::CellCapacitance, 2, 6},
    {FieldId::CellVoltage, 1, 5},
    {FieldId::CellEsr, 17, 16},
    {FieldId::RatedRipple, 22, 27},
    {FieldId::ActualRipple, 23, 28},
    {FieldId::RatedTemperature, 24, 29},
    {FieldId::AmbientTemperature, 25, 30},
    {FieldId::BaseLife, 26, 31},
    {FieldId::Size, 35, kNoLabel},
    {FieldId::Supplier, 36, kNoLabel},
    {FieldId::SeriesCount, kNoLabel, kNoLabel},
    {FieldId::ParallelCount, kNoLabel, kNoLabel},
    {FieldId::ModuleEsr, kNoLabel, 20},
}};

constexpr const FieldLabels& LabelsOf(FieldId field) {
    return kFieldLabels[IndexOf(field)];
}

// The two labels that show the chosen capacitance unit rather than a design text.
inline constexpr std::size_t kCellCapacitanceUnitLabel = LabelsOf(FieldId::CellCapacitance).unit;
inline constexpr std::size_t kModuleCapacitanceUnitLabel =
    LabelsOf(FieldId::ModuleCapacitance).unit;

constexpr bool FollowsChosenUnit(std::size_t label) {
    return label == kCellCapacitanceUnitLabel || label == kModuleCapacitanceUnitLabel;
}

// Each row at its key's place, every member beside exactly one field (so that the window
// makes them all), and a unit label that follows the chosen unit exactly where the field's
// unit is a capacitance.
constexpr bool LabelsConsistent() {
    std::array<bool, kLabel1Count> used{};
    for (std::size_t i = 0; i < kFieldLabels.size(); ++i) {
        const FieldLabels& labels = kFieldLabels[i];
        if (IndexOf(labels.field) != i) {
            return false;
        }
        for (const std::size_t label : {labels.caption, labels.unit}) {
            if (label == kNoLabel) {
                continue;
            }
            if (label >= kLabel1Count || used[label]) {
                return false;
            }
            used[label] = true;
        }
        const bool capacitance = RowOf(labels.field).unit == FieldUnit::Capacitance;
        if (capacitance != (labels.unit != kNoLabel && FollowsChosenUnit(labels.unit))) {
            return false;
        }
    }
    for (const bool member : used) {
        if (!member) {
            return false;
        }
    }
    return true;
}
static_assert(LabelsConsistent(), "the field labels table does not match the field table");

} // namespace cap
