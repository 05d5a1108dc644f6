#include "report/report_rows.h"

#include "report/report_bank_page.h"

#include "engine/field_catalogue.h"
#include "report/report_select_page.h"

#include <QCoreApplication>
#include <QUrl>

#include <array>
#include <span>
#include <string_view>

namespace cap {

namespace {

// Every Chinese text comes here marked with QT_TRANSLATE_NOOP("Report", …), which is what
// lupdate sees; units and "ESR" come unmarked and stay as they are.
QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

// A field's row: its caption as the window shows it, marked here for the report's own
// translation and checked against the field table below; the unit comes from the table.
struct Row {
    FieldId field;
    const char* caption;
};

constexpr std::array kCellRows{
    Row{FieldId::CellCapacitance, QT_TRANSLATE_NOOP("Report", "电容量C")},
    Row{FieldId::CellVoltage, QT_TRANSLATE_NOOP("Report", "工作电压V")},
    Row{FieldId::CellEsr, "ESR"},
    Row{FieldId::RatedRipple, QT_TRANSLATE_NOOP("Report", "纹波电流Io")},
    Row{FieldId::ActualRipple, QT_TRANSLATE_NOOP("Report", "实际纹波电流")},
    Row{FieldId::RatedTemperature, QT_TRANSLATE_NOOP("Report", "电容最高温度")},
    Row{FieldId::AmbientTemperature, QT_TRANSLATE_NOOP("Report", "环境温度")},
    Row{FieldId::BaseLife, QT_TRANSLATE_NOOP("Report", "基本寿命")},
    Row{FieldId::Size, QT_TRANSLATE_NOOP("Report", "尺寸")},
    Row{FieldId::Supplier, QT_TRANSLATE_NOOP("Report", "出品公司")},
};
constexpr std::array kModuleTotalRows{
    Row{FieldId::ModuleCapacitance, QT_TRANSLATE_NOOP("Report", "总电容量C")},
    Row{FieldId::ModuleVoltage, QT_TRANSLATE_NOOP("Report", "工作电压V")},
};
constexpr std::array kConditionRows{
    Row{FieldId::ChargeCurrent, QT_TRANSLATE_NOOP("Report", "充电电流I")},
    Row{FieldId::MinimumVoltage, QT_TRANSLATE_NOOP("Report", "最低放电电压I")},
    Row{FieldId::DischargeCurrent, QT_TRANSLATE_NOOP("Report", "持续放电电流I")},
};
constexpr std::array kCompositionRows{
    Row{FieldId::SeriesCount, QT_TRANSLATE_NOOP("Report", "串联数量")},
    Row{FieldId::ParallelCount, QT_TRANSLATE_NOOP("Report", "并联数量")},
    Row{FieldId::ModuleEsr, "ESR"},
};
constexpr std::array kResultRows{
    Row{FieldId::ChargeTime, QT_TRANSLATE_NOOP("Report", "充电时间t")},
    Row{FieldId::DischargeTime, QT_TRANSLATE_NOOP("Report", "持续放电时间t")},
    Row{FieldId::LifeHours, QT_TRANSLATE_NOOP("Report", "使用寿命预估")},
    Row{FieldId::LifeYears, QT_TRANSLATE_NOOP("Report", "使用寿命预估")},
};

// Each row of a section has the field table's caption and belongs to that section.
template <std::size_t N>
constexpr bool RowsMatchTable(const std::array<Row, N>& rows, FieldSection section) {
    for (const Row& row : rows) {
        const FieldRow& field = RowOf(row.field);
        if (field.section != section || std::string_view(row.caption) != field.caption) {
            return false;
        }
    }
    return true;
}
static_assert(RowsMatchTable(kCellRows, FieldSection::CellParameters));
static_assert(RowsMatchTable(kModuleTotalRows, FieldSection::ModuleTotals));
static_assert(RowsMatchTable(kConditionRows, FieldSection::Conditions));
static_assert(RowsMatchTable(kCompositionRows, FieldSection::Composition));
static_assert(RowsMatchTable(kResultRows, FieldSection::Results));
static_assert(kCellRows.size() + kModuleTotalRows.size() + kConditionRows.size() +
                      kCompositionRows.size() + kResultRows.size() ==
                  kFieldCount,
              "a field without a row in the report");

// The report's own words for the estimated life's units, which the window abbreviates: marked
// here for the translation, looked up by UnitOf with the field table's source text.
[[maybe_unused]] constexpr std::array kLifeUnits{QT_TRANSLATE_NOOP("Report", "小时"),
                                                 QT_TRANSLATE_NOOP("Report", "年")};

// The unit as the window's unit labels show it; the capacitance follows the chosen unit.
QString UnitOf(const Row& row, const ReportContent& content) {
    const FieldUnit unit = RowOf(row.field).unit;
    if (unit == FieldUnit::Capacitance) {
        return content.unitName;
    }
    return unit == FieldUnit::None ? QString() : Tr(UnitText(unit));
}

// The minutes beside the two times, as the window's red labels show them, and the chosen
// part's rated voltage beside the cell's working voltage, which derating may set below it.
QString NoteOf(const Row& row, const ReportContent& content) {
    if (row.field == FieldId::CellVoltage) {
        if (!content.part || content.part->ratedVoltage.isEmpty()) {
            return {};
        }
        return Tr(QT_TRANSLATE_NOOP("Report", "额定 %1 V")).arg(content.part->ratedVoltage);
    }
    if (row.field == FieldId::ChargeTime) {
        return content.chargeMinutes;
    }
    if (row.field == FieldId::DischargeTime) {
        return content.dischargeMinutes;
    }
    return {};
}

ReportSection RowsSection(const char* heading, std::span<const Row> rows,
                          const ReportContent& content) {
    ReportSection section{{}, Tr(heading), {}};
    for (const Row& row : rows) {
        section.rows.push_back({Tr(row.caption), content.field(row.field), UnitOf(row, content),
                                NoteOf(row, content)});
    }
    return section;
}

ReportSection PartSection(const ReportPart& part) {
    return {
        {},
        Tr(QT_TRANSLATE_NOOP("Report", "所选电容")),
        {
            {Tr(QT_TRANSLATE_NOOP("Report", "型号")), part.model, {}, {}},
            {Tr(QT_TRANSLATE_NOOP("Report", "出品公司")), part.supplier, {}, {}},
            {Tr(QT_TRANSLATE_NOOP("Report", "编号")), part.id, {}, {}},
            {Tr(QT_TRANSLATE_NOOP("Report", "网页地址")), ReadableAddress(part.address), {}, {}},
        }};
}

QString ModeName(ReportMode mode) {
    switch (mode) {
    case ReportMode::Cell:
        return Tr(QT_TRANSLATE_NOOP("Report", "单体"));
    case ReportMode::Module:
        return Tr(QT_TRANSLATE_NOOP("Report", "模组"));
    case ReportMode::None:
        break;
    }
    return Tr(QT_TRANSLATE_NOOP("Report", "未选择"));
}

} // namespace

QString ReportTitle() {
    return Tr(QT_TRANSLATE_NOOP("Report", "超级电容选型报告"));
}

std::vector<ReportRow> HeadingRows(const ReportContent& content) {
    const QString unit =
        content.unitName.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Report", "未选择")) : content.unitName;
    return {
        {Tr(QT_TRANSLATE_NOOP("Report", "日期时间")),
         content.created.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
         {},
         {}},
        {Tr(QT_TRANSLATE_NOOP("Report", "计算模式")), ModeName(content.mode), {}, {}},
        {Tr(QT_TRANSLATE_NOOP("Report", "电容单位")), unit, {}, {}},
    };
}

std::vector<ReportSection> ReportSections(const ReportContent& content) {
    std::vector<ReportSection> sections = SelectionSections(content);
    if (content.selection) {
        for (ReportSection& section : SelectSections(*content.selection)) {
            sections.push_back(std::move(section));
        }
    }
    if (content.holdup) {
        for (ReportSection& section : HoldupSections(*content.holdup)) {
            sections.push_back(std::move(section));
        }
    }
    if (content.life) {
        for (ReportSection& section : LifeSections(*content.life)) {
            sections.push_back(std::move(section));
        }
    }
    if (content.bank) {
        for (ReportSection& section : BankSections(*content.bank)) {
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

std::vector<ReportSection> SelectionSections(const ReportContent& content) {
    std::vector<ReportSection> sections;
    sections.push_back(RowsSection(QT_TRANSLATE_NOOP("Report", "单体参数"), kCellRows, content));
    if (content.mode == ReportMode::Module) {
        sections.push_back(
            RowsSection(QT_TRANSLATE_NOOP("Report", "模组总参数"), kModuleTotalRows, content));
    }
    sections.push_back(
        RowsSection(QT_TRANSLATE_NOOP("Report", "工作条件"), kConditionRows, content));
    if (content.mode == ReportMode::Module) {
        sections.push_back(
            RowsSection(QT_TRANSLATE_NOOP("Report", "模组组合参数"), kCompositionRows, content));
    }
    sections.push_back(RowsSection(QT_TRANSLATE_NOOP("Report", "计算结果"), kResultRows, content));
    if (content.part) {
        sections.push_back(PartSection(*content.part));
    }
    return sections;
}

QString ReadableAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    // Blanks stay escaped, so that the address copied out of the file is still one address.
    return url.isValid() ? url.toDisplayString(QUrl::EncodeSpaces) : address;
}

} // namespace cap
