#include "report/report_layout.h"

#include "report/report_holdup_page.h"
#include "report/report_life_page.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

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

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString Cell(const QString& text, const char* attributes = "") {
    // Centred in the row: a Chinese caption is taller than the digits beside it.
    return QStringLiteral("<td valign=\"middle\" %1>%2</td>")
        .arg(QLatin1String(attributes), Escaped(text));
}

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

QString Section(const QString& heading, std::span<const Row> rows, const ReportContent& content) {
    QString html =
        QStringLiteral("<h3>%1</h3><table cellpadding=\"3\" width=\"100%\">").arg(Escaped(heading));
    for (const Row& row : rows) {
        html += QStringLiteral("<tr>") + Cell(Tr(row.caption), "width=\"40%\"") +
                Cell(content.field(row.field), "width=\"25%\" align=\"right\"") +
                Cell(UnitOf(row, content), "width=\"10%\"") + Cell(NoteOf(row, content)) +
                QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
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

QString PartSection(const ReportPart& part) {
    const std::array<std::pair<QString, QString>, 3> rows = {{
        {Tr(QT_TRANSLATE_NOOP("Report", "型号")), part.model},
        {Tr(QT_TRANSLATE_NOOP("Report", "出品公司")), part.supplier},
        {Tr(QT_TRANSLATE_NOOP("Report", "编号")), part.id},
    }};
    QString html = QStringLiteral("<h3>%1</h3><table cellpadding=\"3\" width=\"100%\">")
                       .arg(Escaped(Tr(QT_TRANSLATE_NOOP("Report", "所选电容"))));
    for (const auto& [caption, text] : rows) {
        html += QStringLiteral("<tr>") + Cell(caption, "width=\"20%\"") + Cell(text) +
                QStringLiteral("</tr>");
    }
    // Below the table, unbroken and a little smaller, so that the address copies out of the
    // file in one piece.
    return html +
           QStringLiteral("</table><p>%1&nbsp;&nbsp;<span style=\"white-space: nowrap; "
                          "font-size: 8pt\">%2</span></p>")
               .arg(Escaped(Tr(QT_TRANSLATE_NOOP("Report", "网页地址"))), Escaped(part.address));
}

// A caption and its value on one line of the heading, with the language's own colon.
QString HeadingLine(const QString& caption, const QString& value) {
    return Escaped(Tr(QT_TRANSLATE_NOOP("Report", "%1：%2")).arg(caption, value));
}

QString Heading(const ReportContent& content) {
    QString html = QStringLiteral("<h1>%1</h1>").arg(Escaped(content.appTitle));
    if (!content.contactText.isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(Escaped(content.contactText));
    }
    html += QStringLiteral("<h2>%1</h2>")
                .arg(Escaped(Tr(QT_TRANSLATE_NOOP("Report", "超级电容选型报告"))));
    const QString unit =
        content.unitName.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Report", "未选择")) : content.unitName;
    html +=
        QStringLiteral("<p>%1<br>%2<br>%3</p>")
            .arg(HeadingLine(Tr(QT_TRANSLATE_NOOP("Report", "日期时间")),
                             content.created.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                 HeadingLine(Tr(QT_TRANSLATE_NOOP("Report", "计算模式")), ModeName(content.mode)),
                 HeadingLine(Tr(QT_TRANSLATE_NOOP("Report", "电容单位")), unit));
    return html;
}

QString FirstPageHtml(const ReportContent& content) {
    QString html = Heading(content);
    html += Section(Tr(QT_TRANSLATE_NOOP("Report", "单体参数")), kCellRows, content);
    if (content.mode == ReportMode::Module) {
        html += Section(Tr(QT_TRANSLATE_NOOP("Report", "模组总参数")), kModuleTotalRows, content);
    }
    html += Section(Tr(QT_TRANSLATE_NOOP("Report", "工作条件")), kConditionRows, content);
    if (content.mode == ReportMode::Module) {
        html += Section(Tr(QT_TRANSLATE_NOOP("Report", "模组组合参数")), kCompositionRows, content);
    }
    html += Section(Tr(QT_TRANSLATE_NOOP("Report", "计算结果")), kResultRows, content);
    if (content.part) {
        html += PartSection(*content.part);
    }
    return html;
}

void PaintFirstPage(QPainter& painter, QPagedPaintDevice& device, const ReportContent& content) {
    QTextDocument document;
    // Laid out for the device itself, so that point sizes and the page agree with it.
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(ReportFont(10));
    document.setDocumentMargin(0);
    document.setHtml(FirstPageHtml(content));
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    document.setPageSize(page.size());
    document.drawContents(&painter, QRectF(QPointF(0, 0), page.size()));
}

} // namespace

QFont ReportFont(int pointSize) {
    QFont font;
    // Latin text and digits from a Latin face, the Chinese from the first CJK face the system
    // has; both are embedded. Noto's CJK faces shape digits next to Latin letters into glyphs
    // that the PDF's text map cannot name, and their text would not copy out of the file.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Source Han Sans SC"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("PingFang SC"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSize(pointSize);
    return font;
}

bool PaintReport(QPagedPaintDevice& device, const ReportContent& content) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    PaintFirstPage(painter, device, content);
    if (content.holdup) {
        device.newPage();
        PaintHoldupPage(painter, device.pageLayout().paintRectPixels(device.logicalDpiX()).size(),
                        *content.holdup);
    }
    if (content.life) {
        device.newPage();
        PaintLifePage(painter, device.pageLayout().paintRectPixels(device.logicalDpiX()).size(),
                      *content.life);
    }
    return painter.end();
}

} // namespace cap
