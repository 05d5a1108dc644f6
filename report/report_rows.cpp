#include "report/report_rows.h"

#include <QCoreApplication>
#include <QUrl>

#include <array>
#include <span>

namespace cap {

namespace {

// Every Chinese text comes here marked with QT_TRANSLATE_NOOP("Report", …), which is what
// lupdate sees; units and "ESR" come unmarked and stay as they are.
QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

// A field's row: its caption and unit as the window shows them. kCapacitanceUnit follows
// the chosen unit, as the window's unit labels do.
struct Row {
    const char* field;
    const char* caption;
    const char* unit;
};

constexpr const char* kCapacitanceUnit = "";

constexpr std::array kCellRows{
    Row{"txt_C", QT_TRANSLATE_NOOP("Report", "电容量C"), kCapacitanceUnit},
    Row{"txtV_c", QT_TRANSLATE_NOOP("Report", "工作电压V"), "V"},
    Row{"txtEsr", "ESR", "Ω"},
    Row{"txtIo", QT_TRANSLATE_NOOP("Report", "纹波电流Io"), "A"},
    Row{"txtIx", QT_TRANSLATE_NOOP("Report", "实际纹波电流"), "A"},
    Row{"txtTo", QT_TRANSLATE_NOOP("Report", "电容最高温度"), "℃"},
    Row{"txtTx", QT_TRANSLATE_NOOP("Report", "环境温度"), "℃"},
    Row{"txtLo", QT_TRANSLATE_NOOP("Report", "基本寿命"), "H"},
    Row{"txtSize", QT_TRANSLATE_NOOP("Report", "尺寸"), nullptr},
    Row{"txtSup", QT_TRANSLATE_NOOP("Report", "出品公司"), nullptr},
};
constexpr std::array kModuleTotalRows{
    Row{"txtMc", QT_TRANSLATE_NOOP("Report", "总电容量C"), kCapacitanceUnit},
    Row{"txtMv", QT_TRANSLATE_NOOP("Report", "工作电压V"), "V"},
};
constexpr std::array kConditionRows{
    Row{"txtI_c", QT_TRANSLATE_NOOP("Report", "充电电流I"), "A"},
    Row{"txtFdv", QT_TRANSLATE_NOOP("Report", "最低放电电压I"), "V"},
    Row{"txtFdi", QT_TRANSLATE_NOOP("Report", "持续放电电流I"), "A"},
};
constexpr std::array kCompositionRows{
    Row{"txtSerQ", QT_TRANSLATE_NOOP("Report", "串联数量"), nullptr},
    Row{"txtParQ", QT_TRANSLATE_NOOP("Report", "并联数量"), nullptr},
    Row{"txtMEsr", "ESR", "Ω"},
};
constexpr std::array kResultRows{
    Row{"txtCt", QT_TRANSLATE_NOOP("Report", "充电时间t"), "S"},
    Row{"txtfdt", QT_TRANSLATE_NOOP("Report", "持续放电时间t"), "S"},
    Row{"txtLx", QT_TRANSLATE_NOOP("Report", "使用寿命预估"), QT_TRANSLATE_NOOP("Report", "小时")},
    Row{"txtYear", QT_TRANSLATE_NOOP("Report", "使用寿命预估"), QT_TRANSLATE_NOOP("Report", "年")},
};

QString UnitOf(const Row& row, const ReportContent& content) {
    if (row.unit == nullptr) {
        return {};
    }
    if (row.unit == kCapacitanceUnit) {
        return content.unitName;
    }
    return Tr(row.unit);
}

// The minutes beside the two times, as the window's red labels show them.
QString NoteOf(const Row& row, const ReportContent& content) {
    const QLatin1String field(row.field);
    if (field == QLatin1String("txtCt")) {
        return content.chargeMinutes;
    }
    if (field == QLatin1String("txtfdt")) {
        return content.dischargeMinutes;
    }
    return {};
}

ReportSection FieldSection(const char* heading, std::span<const Row> rows,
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
    return sections;
}

std::vector<ReportSection> SelectionSections(const ReportContent& content) {
    std::vector<ReportSection> sections;
    sections.push_back(FieldSection(QT_TRANSLATE_NOOP("Report", "单体参数"), kCellRows, content));
    if (content.mode == ReportMode::Module) {
        sections.push_back(
            FieldSection(QT_TRANSLATE_NOOP("Report", "模组总参数"), kModuleTotalRows, content));
    }
    sections.push_back(
        FieldSection(QT_TRANSLATE_NOOP("Report", "工作条件"), kConditionRows, content));
    if (content.mode == ReportMode::Module) {
        sections.push_back(
            FieldSection(QT_TRANSLATE_NOOP("Report", "模组组合参数"), kCompositionRows, content));
    }
    sections.push_back(FieldSection(QT_TRANSLATE_NOOP("Report", "计算结果"), kResultRows, content));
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
