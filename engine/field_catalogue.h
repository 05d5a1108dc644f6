#pragma once
// The main window's text fields, one row each: the typed key the calculation uses, the
// control name (the window's objectName and the command line's NAME), the text the field
// holds when the window is created, its caption, the kind of its unit and its section.
// Everything else that names a field (the window's controls, the report's rows, the
// catalogue's columns) takes it from here or is checked against it when it is compiled.

#include "engine/translatable_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace cap {

// In the order of the catalogue, which is the order the command line prints the fields in.
enum class FieldId : std::uint8_t {
    ModuleCapacitance,  // txtMc
    ModuleVoltage,      // txtMv
    ChargeCurrent,      // txtI_c
    ChargeTime,         // txtCt
    MinimumVoltage,     // txtFdv
    DischargeCurrent,   // txtFdi
    DischargeTime,      // txtfdt
    LifeHours,          // txtLx
    LifeYears,          // txtYear
    CellCapacitance,    // txt_C
    CellVoltage,        // txtV_c
    CellEsr,            // txtEsr
    RatedRipple,        // txtIo
    ActualRipple,       // txtIx
    RatedTemperature,   // txtTo
    AmbientTemperature, // txtTx
    BaseLife,           // txtLo
    Size,               // txtSize
    Supplier,           // txtSup
    SeriesCount,        // txtSerQ
    ParallelCount,      // txtParQ
    ModuleEsr,          // txtMEsr
};

inline constexpr std::size_t kFieldCount = 22;

// What the unit beside a field says; Capacitance follows the chosen unit.
enum class FieldUnit : std::uint8_t {
    None,
    Capacitance,
    Volt,
    Ohm,
    Ampere,
    Celsius,
    Hours, // "H", the base life
    Seconds,
    LifeHours, // the estimated life's "小时"
    LifeYears, // "年"
};

// The unit's text as the window's unit label shows it by design, in the original language;
// the capacitance's is the unit until one is chosen. Empty for None.
constexpr const char* UnitText(FieldUnit unit) {
    switch (unit) {
    case FieldUnit::Capacitance:
        return "F";
    case FieldUnit::Volt:
        return "V";
    case FieldUnit::Ohm:
        return "Ω";
    case FieldUnit::Ampere:
        return "A";
    case FieldUnit::Celsius:
        return "℃";
    case FieldUnit::Hours:
        return "H";
    case FieldUnit::Seconds:
        return "S";
    case FieldUnit::LifeHours:
        return TranslatableText("Form1", "小时");
    case FieldUnit::LifeYears:
        return TranslatableText("Form1", "年");
    case FieldUnit::None:
        break;
    }
    return "";
}

enum class FieldSection : std::uint8_t {
    CellParameters,
    ModuleTotals,
    Conditions,
    Composition,
    Results,
};

// Input: the user types it and a change runs a pass. Result: the pass writes it.
// Text: the catalogue fills it, no number is read from it.
enum class FieldRole : std::uint8_t { Input, Result, Text };

struct FieldRow {
    FieldId id;
    std::string_view name;
    std::string_view defaultText;
    const char* caption; // source text, context "Form1"; "ESR" stays as it is
    FieldUnit unit;
    FieldSection section;
    FieldRole role;
};

inline constexpr const char* kFieldContext = "Form1";

inline constexpr std::array<FieldRow, kFieldCount> kFields = {{
    {FieldId::ModuleCapacitance, "txtMc", "100", TranslatableText("Form1", "总电容量C"),
     FieldUnit::Capacitance, FieldSection::ModuleTotals, FieldRole::Input},
    {FieldId::ModuleVoltage, "txtMv", "16", TranslatableText("Form1", "工作电压V"), FieldUnit::Volt,
     FieldSection::ModuleTotals, FieldRole::Input},
    {FieldId::ChargeCurrent, "txtI_c", "0.1", TranslatableText("Form1", "充电电流I"),
     FieldUnit::Ampere, FieldSection::Conditions, FieldRole::Input},
    {FieldId::ChargeTime, "txtCt", "100", TranslatableText("Form1", "充电时间t"),
     FieldUnit::Seconds, FieldSection::Results, FieldRole::Result},
    {FieldId::MinimumVoltage, "txtFdv", "0.9", TranslatableText("Form1", "最低放电电压I"),
     FieldUnit::Volt, FieldSection::Conditions, FieldRole::Input},
    {FieldId::DischargeCurrent, "txtFdi", "0.1", TranslatableText("Form1", "持续放电电流I"),
     FieldUnit::Ampere, FieldSection::Conditions, FieldRole::Input},
    {FieldId::DischargeTime, "txtfdt", "100", TranslatableText("Form1", "持续放电时间t"),
     FieldUnit::Seconds, FieldSection::Results, FieldRole::Result},
    {FieldId::LifeHours, "txtLx", "100", TranslatableText("Form1", "使用寿命预估"),
     FieldUnit::LifeHours, FieldSection::Results, FieldRole::Result},
    {FieldId::LifeYears, "txtYear", "100", TranslatableText("Form1", "使用寿命预估"),
     FieldUnit::LifeYears, FieldSection::Results, FieldRole::Result},
    {FieldId::CellCapacitance, "txt_C", "10000", TranslatableText("Form1", "电容量C"),
     FieldUnit::Capacitance, FieldSection::CellParameters, FieldRole::Input},
    {FieldId::CellVoltage, "txtV_c", "400", TranslatableText("Form1", "工作电压V"), FieldUnit::Volt,
     FieldSection::CellParameters, FieldRole::Input},
    {FieldId::CellEsr, "txtEsr", "0.02", "ESR", FieldUnit::Ohm, FieldSection::CellParameters,
     FieldRole::Input},
    {FieldId::RatedRipple, "txtIo", "995", TranslatableText("Form1", "纹波电流Io"),
     FieldUnit::Ampere, FieldSection::CellParameters, FieldRole::Input},
    {FieldId::ActualRipple, "txtIx", "0", TranslatableText("Form1", "实际纹波电流"),
     FieldUnit::Ampere, FieldSection::CellParameters, FieldRole::Input},
    {FieldId::RatedTemperature, "txtTo", "105", TranslatableText("Form1", "电容最高温度"),
     FieldUnit::Celsius, FieldSection::CellParameters, FieldRole::Input},
    {FieldId::AmbientTemperature, "txtTx", "70", TranslatableText("Form1", "环境温度"),
     FieldUnit::Celsius, FieldSection::CellParameters, FieldRole::Input},
    {FieldId::BaseLife, "txtLo", "3000", TranslatableText("Form1", "基本寿命"), FieldUnit::Hours,
     FieldSection::CellParameters, FieldRole::Input},
    {FieldId::Size, "txtSize", "0", TranslatableText("Form1", "尺寸"), FieldUnit::None,
     FieldSection::CellParameters, FieldRole::Text},
    {FieldId::Supplier, "txtSup", "0", TranslatableText("Form1", "出品公司"), FieldUnit::None,
     FieldSection::CellParameters, FieldRole::Text},
    {FieldId::SeriesCount, "txtSerQ", "2.7", TranslatableText("Form1", "串联数量"), FieldUnit::None,
     FieldSection::Composition, FieldRole::Result},
    {FieldId::ParallelCount, "txtParQ", "2.7", TranslatableText("Form1", "并联数量"),
     FieldUnit::None, FieldSection::Composition, FieldRole::Result},
    {FieldId::ModuleEsr, "txtMEsr", "0.02", "ESR", FieldUnit::Ohm, FieldSection::Composition,
     FieldRole::Result},
}};

// Every row stands at its key's place, so a key indexes the table.
constexpr bool RowsInKeyOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (static_cast<std::size_t>(kFields[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInKeyOrder(), "a field row out of its key's place");

constexpr const FieldRow& RowOf(FieldId field) {
    return kFields[static_cast<std::size_t>(field)];
}

constexpr std::size_t IndexOf(FieldId field) {
    return static_cast<std::size_t>(field);
}

constexpr std::optional<FieldId> FieldNamed(std::string_view name) {
    for (const FieldRow& row : kFields) {
        if (row.name == name) {
            return row.id;
        }
    }
    return std::nullopt;
}

constexpr std::size_t CountOfRole(FieldRole role) {
    std::size_t count = 0;
    for (const FieldRow& row : kFields) {
        count += row.role == role ? 1 : 0;
    }
    return count;
}

// The fields the user types numbers into, in table order.
inline constexpr std::size_t kInputFieldCount = CountOfRole(FieldRole::Input);

// The default text of a field, or an empty view for a name that is no text field.
constexpr std::string_view DefaultText(std::string_view name) {
    const std::optional<FieldId> field = FieldNamed(name);
    return field ? RowOf(*field).defaultText : std::string_view{};
}

} // namespace cap
