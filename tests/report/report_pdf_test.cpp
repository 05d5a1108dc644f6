// The report as a PDF file, read back as a user's tools read it: every caption with its value
// and unit on one line, the heading, the chosen part, the hold-up pages, every text of both
// languages as drawn, long texts that flow onto further pages, the embedded fonts, and a write
// that fails.

#include "pdf_reader.h"

#include "engine/holdup_inputs.h"
#include "engine/life_inputs.h"
#include "engine/recalculation.h"
#include "engine/selection_options.h"
#include "engine/table_field_store.h"
#include "presentation/holdup_chart_style.h"
#include "presentation/holdup_verdict_words.h"
#include "presentation/holdup_words.h"
#include "report/report_pdf.h"
#include "report/report_rows.h"
#include "report/report_text.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace cap;
using namespace cap::test;

namespace {

constexpr int kMicrofarad = 1;

// The window's texts after one pass over the defaults with the given changes.
ReportContent ContentFor(ReportMode mode, const QList<std::pair<const char*, const char*>>& texts) {
    TableFieldStore fields;
    for (const auto& [name, text] : texts) {
        fields.setText(name, text);
    }
    fields.setSingleCellSelected(mode == ReportMode::Cell);
    Calculator calculator(fields);
    calculator.ChooseUnit(kMicrofarad);
    calculator.Recalculate();
    ReportContent content = ReportContentOf(fields, mode, QStringLiteral("uF"));
    content.appTitle = QStringLiteral("超级电容计算器");
    content.contactText = QStringLiteral("联系电话 0755-12345678");
    content.created = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
    return content;
}

HoldupOptions FiftyWatts() {
    HoldupOptions options;
    options.loadPower = 50;
    return options;
}

// The analysis of the content's bank at 50 W unless other options are given.
ReportHoldup HoldupFor(const ReportContent& content, const HoldupOptions& options = FiftyWatts()) {
    TableFieldStore fields;
    for (const auto& [name, text] : content.fields) {
        fields.setText(name.toStdString(), text.toStdString());
    }
    fields.setSingleCellSelected(content.mode == ReportMode::Cell);
    ReportHoldup holdup;
    holdup.inputs.window = ReadMainWindowValues(fields, CapUnits()[kMicrofarad].UnitFactor);
    holdup.inputs.options = options;
    holdup.result = AnalyseHoldup(holdup.inputs);
    SampleHoldupCurves(holdup.result, holdup.inputs.window.dischargeCurrent, 50, holdup.curves);
    return holdup;
}

// The life analysis of the content's bank over the profile, at 50 W and the required time,
// with the verdict that its window would show.
ReportLife LifeFor(const ReportContent& content, std::vector<ProfileRow> profile,
                   std::optional<double> requiredTime, const QString& verdict) {
    HoldupOptions options = FiftyWatts();
    options.requiredTime = requiredTime;
    ReportLife life;
    life.inputs.window = HoldupFor(content, options).inputs.window;
    life.inputs.profile = std::move(profile);
    life.inputs.options = options;
    life.inputs.withHoldup = true;
    life.result = AnalyseLife(life.inputs);
    SampleLifeCurve(life.result, life.inputs.options, kDefaultLifePoints, life.curve);
    life.verdict = verdict;
    return life;
}

// The pages of the file, counted from 0.
QStringList PageTexts(const QString& path) {
    QStringList pages;
    for (int page = 1; page <= PdfPageCount(path); ++page) {
        pages.append(PdfPageText(path, page));
    }
    return pages;
}

// The text without any blank or line break: what stays of a text that wrapped.
QString Compact(QString text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

// Long enough to wrap over several lines in any column, with and without blanks.
const QString kLongSize = QStringLiteral(
    "圆柱形，直径六十毫米，长度一百三十八毫米，带有螺栓端子和防爆阀，适用于工业环境以及各种"
    "车辆的启停系统 (cylindrical, 60 mm across and 138 mm long, with bolt terminals)");
const QString kLongSupplier =
    QStringLiteral("某某超级电容科技股份有限公司华南分公司第二事业部 Supercapacitor Works Ltd.");
const QString kLongModel =
    QStringLiteral("BCAP3000-P270-K05-WITH-A-VERY-LONG-SUFFIX-WITHOUT-ANY-BLANKS-0123456789");

// The texts that a report with every section shows: the sections' rows, the heading's lines
// and the chart's words, in the language in use.
QStringList EveryText(const ReportContent& content) {
    QStringList texts = {content.appTitle,
                         content.contactText,
                         QCoreApplication::translate("Report", "超级电容选型报告"),
                         ChartTitle(),
                         ChartTimeTitle(),
                         ChartVoltageTitle()};
    for (const ChartLine& line : kChartCurves) {
        texts.append(ChartLineName(line));
    }
    texts.append({ChartLineName(kChartCutoff), ChartLineName(kChartEnds)});
    for (const ReportSection& section : ReportSections(content)) {
        texts.append({section.pageTitle, section.heading});
        for (const ReportRow& row : section.rows) {
            texts.append({row.caption, row.value, row.unit, row.note});
        }
    }
    texts.removeAll(QString());
    return texts;
}

} // namespace

class ReportPdfTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void fieldRows_data();
    void fieldRows();
    void moduleSectionsOnlyInModuleMode();
    void headingAndPart();
    void fontsEmbedded();
    void holdupPage_data();
    void holdupPage();
    void inputRowsAreTheRecordsInEnglish();
    void everyTextAsDrawn_data();
    void everyTextAsDrawn();
    void radicalsAsDrawn_data();
    void radicalsAsDrawn();
    void verdictBoxes_data();
    void verdictBoxes();
    void verdictColours_data();
    void verdictColours();
    void holdupChartMarksRequiredTime_data();
    void holdupChartMarksRequiredTime();
    void holdupChartShowsTheWindowsLines_data();
    void holdupChartShowsTheWindowsLines();
    void noChartAlone_data();
    void noChartAlone();
    void lifeProfileWithAProblem();
    void lifeRowsAsTheWindowShowsThem();
    void lifeChartTitleClearOfFrame();
    void longTextFlowsOntoPages_data();
    void longTextFlowsOntoPages();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
    void replacesAnOldFile();

private:
    QString written(const ReportContent& content);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void ReportPdfTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString ReportPdfTest::written(const ReportContent& content) {
    const QString path = m_dir->filePath(QStringLiteral("report.pdf"));
    const PdfOutcome outcome = WriteReportPdf(content, path);
    if (!outcome.written) {
        qWarning("not written: %s", qPrintable(outcome.reason));
        return {};
    }
    return PdfText(path);
}

void ReportPdfTest::fieldRows_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("unit"); // after the value; empty for none
    QTest::addColumn<QString>("note"); // after the unit; empty for none
    const int cell = static_cast<int>(ReportMode::Cell);
    const int module = static_cast<int>(ReportMode::Module);
    QTest::newRow("cell capacitance in the chosen unit") << cell << "电容量C"
                                                         << "txt_C"
                                                         << "uF"
                                                         << "";
    QTest::newRow("cell voltage") << cell << "工作电压V"
                                  << "txtV_c"
                                  << "V"
                                  << "";
    QTest::newRow("cell ESR in ohm") << cell << "ESR"
                                     << "txtEsr"
                                     << "Ω"
                                     << "";
    QTest::newRow("highest temperature") << cell << "电容最高温度"
                                         << "txtTo"
                                         << "℃"
                                         << "";
    QTest::newRow("base life in hours") << cell << "基本寿命"
                                        << "txtLo"
                                        << "H"
                                        << "";
    QTest::newRow("size without unit") << cell << "尺寸"
                                       << "txtSize"
                                       << ""
                                       << "";
    QTest::newRow("charge current") << cell << "充电电流I"
                                    << "txtI_c"
                                    << "A"
                                    << "";
    QTest::newRow("lowest discharge voltage") << cell << "最低放电电压I"
                                              << "txtFdv"
                                              << "V"
                                              << "";
    QTest::newRow("charge time in s and min") << cell << "充电时间t"
                                              << "txtCt"
                                              << "S"
                                              << "minutes";
    QTest::newRow("discharge time in s and min") << cell << "持续放电时间t"
                                                 << "txtfdt"
                                                 << "S"
                                                 << "minutes";
    QTest::newRow("life in hours") << cell << "使用寿命预估"
                                   << "txtLx"
                                   << "小时"
                                   << "";
    QTest::newRow("life in years") << cell << "使用寿命预估"
                                   << "txtYear"
                                   << "年"
                                   << "";
    QTest::newRow("module total capacitance") << module << "总电容量C"
                                              << "txtMc"
                                              << "uF"
                                              << "";
    QTest::newRow("module series count") << module << "串联数量"
                                         << "txtSerQ"
                                         << ""
                                         << "";
    QTest::newRow("module parallel count") << module << "并联数量"
                                           << "txtParQ"
                                           << ""
                                           << "";
    QTest::newRow("module ESR") << module << "ESR"
                                << "txtMEsr"
                                << "Ω"
                                << "";
    QTest::newRow("module charge time") << module << "充电时间t"
                                        << "txtCt"
                                        << "S"
                                        << "minutes";
}

// Ripple current and a module of 30 F at 16 V give results with digits in every place.
void ReportPdfTest::fieldRows() {
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(QString, field);
    QFETCH(QString, unit);
    QFETCH(QString, note);
    const ReportContent content =
        ContentFor(static_cast<ReportMode>(mode),
                   {{"txtIx", "2.5"}, {"txtMc", "30000000"}, {"txt_C", "3000000"}});
    const QString value = content.field(qPrintable(field));
    QVERIFY(!value.isEmpty());
    QStringList words = {caption, value};
    if (!unit.isEmpty()) {
        words.append(unit);
    }
    if (!note.isEmpty()) {
        words.append(MinutesText(value));
    }
    const QString text = written(content);
    QVERIFY2(HasLine(text, words), qPrintable(words.join(QLatin1Char(' ')) + "\n" + text));
}

void ReportPdfTest::moduleSectionsOnlyInModuleMode() {
    const QString cell = written(ContentFor(ReportMode::Cell, {}));
    QVERIFY(!cell.isEmpty());
    QVERIFY(!cell.contains(QStringLiteral("模组组合参数")));
    QVERIFY(!cell.contains(QStringLiteral("串联数量")));
    QVERIFY(HasLine(cell, {QStringLiteral("计算模式：单体")}));
    const QString module = written(ContentFor(ReportMode::Module, {}));
    QVERIFY(module.contains(QStringLiteral("模组组合参数")));
    QVERIFY(HasLine(module, {QStringLiteral("计算模式：模组")}));
}

void ReportPdfTest::headingAndPart() {
    ReportContent content = ContentFor(ReportMode::Cell, {});
    content.part = ReportPart{QStringLiteral("SC-2R7 & 3000F"), QStringLiteral("某某电子"),
                              QStringLiteral("4711"),
                              QStringLiteral("http://cat.example/cap/viewcap.asp?id=4711&type="
                                             "%E8%B6%85%E7%BA%A7%20C"),
                              QStringLiteral("2.7")};
    const QString text = written(content);
    QVERIFY(HasLine(text, {content.appTitle}));
    QVERIFY(HasLine(text, {QStringLiteral("联系电话"), QStringLiteral("0755-12345678")}));
    QVERIFY(HasLine(text, {QStringLiteral("日期时间：2026-03-14"), QStringLiteral("09:26:53")}));
    QVERIFY(HasLine(text, {QStringLiteral("电容单位：uF")}));
    QVERIFY(HasLine(text, {QStringLiteral("型号"), QStringLiteral("SC-2R7"), QStringLiteral("&"),
                           QStringLiteral("3000F")}));
    QVERIFY(HasLine(text, {QStringLiteral("出品公司"), QStringLiteral("某某电子")}));
    QVERIFY(HasLine(text, {QStringLiteral("编号"), QStringLiteral("4711")}));
    // Its escapes read as the text they stand for, but a blank, which would end the address.
    QVERIFY2(
        HasLine(text, {QStringLiteral("网页地址"),
                       QStringLiteral("http://cat.example/cap/viewcap.asp?id=4711&type=超级%20C")}),
        qPrintable(text));
}

void ReportPdfTest::fontsEmbedded() {
    const QString path = m_dir->filePath(QStringLiteral("fonts.pdf"));
    QVERIFY(WriteReportPdf(ContentFor(ReportMode::Cell, {}), path).written);
    const QList<PdfFont> fonts = PdfFonts(path);
    QVERIFY(!fonts.isEmpty());
    bool cjk = false;
    for (const PdfFont& font : fonts) {
        QVERIFY2(font.embedded, qPrintable(font.name));
        QVERIFY2(font.unicodeMap, qPrintable(font.name));
        cjk = cjk || font.name.contains(QStringLiteral("CJK"));
    }
    QVERIFY(cjk);
}

void ReportPdfTest::holdupPage_data() {
    QTest::addColumn<double>("start");  // V; 0 follows the cell
    QTest::addColumn<double>("cutoff"); // V; 0 follows the cell
    QTest::addColumn<QString>("words"); // on the page beside the numbers; empty for none
    QTest::newRow("worked") << 0.0 << 0.0 << QString();
    QTest::newRow("cut-off above the start") << 0.0 << 1000.0 << "起始电压不高于截止电压";
    QTest::newRow("start beyond the range of numbers") << 1e160 << 0.0 << "超出数值范围";
}

// The analysis follows on pages of its own under the window's title, each result as the
// window shows it (four significant digits, or the row's reason in words), its chart after.
void ReportPdfTest::holdupPage() {
    QFETCH(double, start);
    QFETCH(double, cutoff);
    QFETCH(QString, words);
    ReportContent content = ContentFor(ReportMode::Cell, {{"txt_C", "3000000"}});
    const QString path = m_dir->filePath(QStringLiteral("holdup.pdf"));
    QVERIFY(WriteReportPdf(content, path).written);
    QCOMPARE(PdfPageCount(path), 1);

    HoldupOptions options = FiftyWatts();
    if (start > 0) {
        options.startVoltage = start;
    }
    if (cutoff > 0) {
        options.cutoffVoltage = cutoff;
    }
    content.holdup = HoldupFor(content, options);
    QCOMPARE(content.holdup->result.problem, HoldupProblem::None);
    QVERIFY(WriteReportPdf(content, path).written);
    QCOMPARE(PdfPageCount(path), 3);
    const QString page = PdfPageText(path, 2);
    QVERIFY2(page.startsWith(QStringLiteral("备电分析\n")), qPrintable(page));
    QVERIFY(HasLine(page, {QStringLiteral("负载功率"), QStringLiteral("50"), QStringLiteral("W")}));
    QVERIFY(HasLine(page, {QStringLiteral("所需备电时间"), QStringLiteral("不要求")}));
    for (const HoldupResultRow& row : HoldupResultRows()) {
        const HoldupShown shown =
            HoldupShownValue(row, HoldupRowValue(row, content.holdup->result));
        QStringList line = {HoldupText(row.caption), shown.value, shown.unit};
        line.removeAll(QString());
        QVERIFY2(HasLine(page, line), qPrintable(line.join(QLatin1Char(' ')) + "\n" + page));
    }
    QVERIFY(page.contains(words));
    QVERIFY(!page.contains(QStringLiteral("inf")));
    QVERIFY(PdfPageText(path, 3).contains(QStringLiteral("端电压：恒功率")));
}

// The hold-up page's inputs are its table's records in their order, each caption in English;
// and every record's caption and hint has its English where the pages and windows look it
// up, so that a record marked in another context cannot show its Chinese in English.
void ReportPdfTest::inputRowsAreTheRecordsInEnglish() {
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/capcalc_en.qm")));
    QCoreApplication::installTranslator(&translator);
    const auto english = [](const char* source) {
        const QString text = QCoreApplication::translate(kAnalysisInputContext, source);
        return text != QString::fromUtf8(source) ? text : QString();
    };
    const auto expectEnglish = [&](const auto& table) {
        for (const auto& record : table) {
            QVERIFY2(!english(record.caption).isEmpty(), record.caption);
            QVERIFY2(record.hint == nullptr || !english(record.hint).isEmpty(), record.caption);
        }
    };
    expectEnglish(HoldupInputRecords());
    expectEnglish(LifeInputRecords());
    expectEnglish(SelectionOptions());

    ReportContent content = ContentFor(ReportMode::Cell, {});
    content.holdup = HoldupFor(content);
    const std::vector<ReportRow> rows = HoldupSections(*content.holdup).front().rows;
    const auto records = HoldupInputRecords();
    QCOMPARE(rows.size(), records.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].caption, english(records[i].caption));
    }
    QCoreApplication::removeTranslator(&translator);
}

void ReportPdfTest::everyTextAsDrawn_data() {
    QTest::addColumn<QString>("translation"); // empty for the source texts
    QTest::newRow("Chinese") << QString();
    QTest::newRow("English") << QStringLiteral(":/i18n/capcalc_en.qm");
}

// Every caption and value of a report with every section, long texts and a part included,
// reads back from the file as it was drawn: no text cut off, no ideograph named by the
// radical that shares its glyph (⽤ for 用).
void ReportPdfTest::everyTextAsDrawn() {
    QFETCH(QString, translation);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY2(translator.load(translation), qPrintable(translation));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    ReportContent content = ContentFor(ReportMode::Module, {{"txtSize", qPrintable(kLongSize)},
                                                            {"txtSup", qPrintable(kLongSupplier)}});
    content.part =
        ReportPart{kLongModel, kLongSupplier, QStringLiteral("4711"),
                   QStringLiteral("http://cat.example/cap/viewcap.asp?id=4711&type=") + kLongModel,
                   QStringLiteral("2.7")};
    HoldupOptions options = FiftyWatts();
    options.requiredTime = 10;
    options.thermalResistance = 3.2;
    content.holdup = HoldupFor(content, options);
    const QString text = written(content);
    const QString compact = Compact(text);
    QVERIFY(!compact.isEmpty());
    const QStringList expected = EveryText(content);
    QCoreApplication::removeTranslator(&translator);
    for (const QString& shown : expected) {
        QVERIFY2(compact.contains(Compact(shown)), qPrintable(shown + "\n" + text));
    }
}

void ReportPdfTest::radicalsAsDrawn_data() {
    QTest::addColumn<QString>("translation"); // empty for the source texts
    QTest::addColumn<QString>("typed");       // as the supplier and the title
    QTest::addColumn<QString>("ownText");     // the report's own text that shares a glyph
    // 用 and the radical ⽤ share one glyph, as do "ff" and the ligature ﬀ, and 飞 and ⻜; the
    // report's own texts hold 用 and, in English, "ff".
    const QString zh;
    const QString en = QStringLiteral(":/i18n/capcalc_en.qm");
    const QString life = QStringLiteral("使用寿命预估");
    const QString cutoff = QStringLiteral("Cut-off");
    QTest::newRow("neither") << zh << QStringLiteral("用户 off") << life;
    QTest::newRow("neither, English") << en << QStringLiteral("用户 off") << cutoff;
    QTest::newRow("radical typed") << zh << QStringLiteral("⽤") << life;
    QTest::newRow("radical typed, English") << en << QStringLiteral("⽤") << cutoff;
    QTest::newRow("radical without the ideograph") << zh << QStringLiteral("⻜机") << life;
    QTest::newRow("ideograph without the radical") << zh << QStringLiteral("飞机") << life;
    QTest::newRow("ligature typed") << zh << QStringLiteral("ﬀ") << life;
    QTest::newRow("ligature typed, English") << en << QStringLiteral("ﬀ") << cutoff;
    QTest::newRow("both typed") << zh << QStringLiteral("⽤用 ﬀ off") << life;
    QTest::newRow("both typed, English") << en << QStringLiteral("⽤用 ﬀ off") << cutoff;
}

// Each text reads back with its own characters, whatever another text of the report draws
// with the same glyph: a radical or a ligature typed on purpose, and the report's own 使用 or
// "Cut-off".
void ReportPdfTest::radicalsAsDrawn() {
    QFETCH(QString, translation);
    QFETCH(QString, typed);
    QFETCH(QString, ownText);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY2(translator.load(translation), qPrintable(translation));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    ReportContent content = ContentFor(ReportMode::Cell, {{"txtSup", qPrintable(typed)}});
    content.appTitle = typed;
    content.holdup = HoldupFor(content);
    const QString supplier = QCoreApplication::translate("Report", "出品公司");
    const QString text = written(content);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(HasLine(text, {typed}), qPrintable(text));
    QVERIFY2(HasLine(text, {supplier, typed}), qPrintable(text));
    QVERIFY2(text.contains(ownText), qPrintable(text));
}

void ReportPdfTest::verdictBoxes_data() {
    QTest::addColumn<QString>("analysis");      // "hold-up" or "life"
    QTest::addColumn<double>("requiredFactor"); // of the hold-up time at begin of life; 0: none
    QTest::addColumn<QStringList>("lines");     // of the box, each a line's words
    const QString required = QStringLiteral("所需备电时间");
    const QString begin = QStringLiteral("寿命初期");
    const QString end = QStringLiteral("寿命末期");
    const QString none = QStringLiteral("未给出所需备电时间");
    QTest::newRow("hold-up, no time")
        << "hold-up" << 0.0 << QStringList{required, begin + ' ' + none, end + ' ' + none};
    // The 3 F cell of 0.02 Ω runs into its maximum-power point, 1 V at its terminals, above
    // the 0.9 V cut-off: met, with the warning.
    QTest::newRow("hold-up, met")
        << "hold-up" << 0.5
        << QStringList{
               begin +
               QStringLiteral(" 满足，余量 +100.0 "
                              "%；止于最大功率点：一半功率耗于内阻，通常已低于变换器欠压锁定")};
    QTest::newRow("hold-up, not met")
        << "hold-up" << 2.0 << QStringList{begin + QStringLiteral(" 不满足，余量 -50.00 %")};
    QTest::newRow("life") << "life" << 0.5
                          << QStringList{QStringLiteral("结论 满足备电要求直至第 3 年")};
}

// Each analysis's page carries the box of its window's verdict, and so does the copied text.
void ReportPdfTest::verdictBoxes() {
    QFETCH(QString, analysis);
    QFETCH(double, requiredFactor);
    QFETCH(QStringList, lines);
    ReportContent content = ContentFor(ReportMode::Cell, {{"txt_C", "3000000"}});
    const double holdupTime = HoldupFor(content).result.beginOfLife.time;
    HoldupOptions options = FiftyWatts();
    if (requiredFactor > 0) {
        options.requiredTime = requiredFactor * holdupTime;
    }
    if (analysis == QLatin1String("life")) {
        content.life =
            LifeFor(content, {}, options.requiredTime, QStringLiteral("满足备电要求直至第 3 年"));
    } else {
        content.holdup = HoldupFor(content, options);
    }
    const QString text = written(content).remove(QLatin1Char('\f')); // a page's start
    QString copied = ReportPlainText(content);
    copied.replace(QLatin1Char('\t'), QLatin1Char(' '));
    for (const QString& line : lines) {
        QVERIFY2(HasLine(text, line.split(QLatin1Char(' '))), qPrintable(line + "\n" + text));
        QVERIFY2(HasLine(copied, line.split(QLatin1Char(' '))), qPrintable(line + "\n" + copied));
    }
}

void ReportPdfTest::verdictColours_data() {
    QTest::addColumn<double>("requiredFactor"); // of the hold-up time at begin of life; 0: none
    QTest::addColumn<bool>("green");
    QTest::addColumn<bool>("red");
    QTest::newRow("met") << 0.5 << true << false;
    QTest::newRow("not met") << 2.0 << false << true;
    QTest::newRow("no time") << 0.0 << false << false;
}

// The box's words in the window's colours: green where the bank holds the load long enough,
// red where it does not. The chart's curves are hidden, so that only the words have colour.
void ReportPdfTest::verdictColours() {
    QFETCH(double, requiredFactor);
    QFETCH(bool, green);
    QFETCH(bool, red);
    ReportContent content = ContentFor(ReportMode::Cell, {{"txt_C", "3000000"}});
    HoldupOptions options = FiftyWatts();
    if (requiredFactor > 0) {
        options.requiredTime = requiredFactor * HoldupFor(content).result.beginOfLife.time;
    }
    content.holdup = HoldupFor(content, options);
    content.holdup->hiddenLines = {"cp_bol", "cp_eol", "cc"};
    const QString path = m_dir->filePath(QStringLiteral("colours.pdf"));
    QVERIFY(WriteReportPdf(content, path).written);
    int greenPixels = 0;
    int redPixels = 0;
    for (int page = 2; page <= PdfPageCount(path); ++page) {
        const QImage image = PdfPageImage(path, page, 100);
        greenPixels += PixelsOfColour(image, VerdictColour(true));
        redPixels += PixelsOfColour(image, VerdictColour(false));
    }
    QVERIFY2((greenPixels > 20) == green, qPrintable(QString::number(greenPixels)));
    QVERIFY2((redPixels > 20) == red, qPrintable(QString::number(redPixels)));
}

void ReportPdfTest::holdupChartMarksRequiredTime_data() {
    QTest::addColumn<bool>("withTime");
    QTest::newRow("a required time") << true;
    QTest::newRow("none") << false;
}

// The chart marks the required time with the window's orange dashed line from the time axis
// to the top, and names it in the legend.
void ReportPdfTest::holdupChartMarksRequiredTime() {
    QFETCH(bool, withTime);
    ReportContent content = ContentFor(ReportMode::Cell, {{"txt_C", "3000000"}});
    HoldupOptions options = FiftyWatts();
    if (withTime) {
        options.requiredTime = 0.5 * HoldupFor(content).result.beginOfLife.time;
    }
    content.holdup = HoldupFor(content, options);
    const QString path = m_dir->filePath(QStringLiteral("chart.pdf"));
    QVERIFY(WriteReportPdf(content, path).written);
    const int page = PdfPageCount(path);
    QVERIFY(PdfPageText(path, page).contains(ChartTitle()));
    QVERIFY(PdfPageText(path, page).contains(ChartLineName(kChartRequired)));
    const QImage image = PdfPageImage(path, page, 100);
    QVERIFY(!image.isNull());
    const auto orange = [&image](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() > 200 && c.green() > 90 && c.green() < 170 && c.blue() < 90;
    };
    int tallest = 0; // the most orange pixels in a column
    for (int x = 0; x < image.width(); ++x) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            count += orange(x, y) ? 1 : 0;
        }
        tallest = std::max(tallest, count);
    }
    // The plot is some 350 pixels tall at this resolution, the dashes cover half of it; the
    // legend's sample is a few pixels high.
    if (withTime) {
        QVERIFY2(tallest > 100, qPrintable(QString::number(tallest)));
    } else {
        QVERIFY2(tallest < 10, qPrintable(QString::number(tallest)));
    }
}

void ReportPdfTest::holdupChartShowsTheWindowsLines_data() {
    QTest::addColumn<QStringList>("hidden"); // the window's hidden series; "-": as it starts
    QTest::newRow("as the window starts") << QStringList{"-"};
    QTest::newRow("every line") << QStringList{};
    QTest::newRow("begin of life hidden") << QStringList{"cp_bol"};
}

// The chart draws the curves that the window shows, and leaves out those a legend click hid;
// as the window starts, the constant-current curve is hidden.
void ReportPdfTest::holdupChartShowsTheWindowsLines() {
    QFETCH(QStringList, hidden);
    ReportContent content = ContentFor(ReportMode::Cell, {{"txt_C", "3000000"}});
    content.holdup = HoldupFor(content);
    if (hidden != QStringList{"-"}) {
        content.holdup->hiddenLines.clear();
        for (const QString& name : hidden) {
            content.holdup->hiddenLines.push_back(name.toStdString());
        }
    }
    const QString path = m_dir->filePath(QStringLiteral("lines.pdf"));
    QVERIFY(WriteReportPdf(content, path).written);
    const QImage image = PdfPageImage(path, PdfPageCount(path), 100);
    QVERIFY(!image.isNull());
    // A curve across the plot covers several hundred pixels, its legend sample some thirty.
    for (const ChartLine& curve : kChartCurves) {
        const bool shown =
            std::find(content.holdup->hiddenLines.begin(), content.holdup->hiddenLines.end(),
                      curve.objectName) == content.holdup->hiddenLines.end();
        const int pixels = PixelsOfColour(image, curve.colour);
        QVERIFY2(shown ? pixels > 200 : pixels < 50,
                 qPrintable(QStringLiteral("%1: %2").arg(curve.objectName).arg(pixels)));
    }
}

void ReportPdfTest::noChartAlone_data() {
    QTest::addColumn<QString>("analysis"); // "hold-up" or "life"
    QTest::addColumn<int>("profileRows");
    QTest::addColumn<double>("requiredTime"); // s; 0: none
    QTest::newRow("hold-up, no time") << "hold-up" << 0 << 0.0;
    QTest::newRow("hold-up with a time") << "hold-up" << 0 << 10.0;
    QTest::newRow("life, one row") << "life" << 1 << 10.0;
    QTest::newRow("life, 24 rows") << "life" << 24 << 10.0;
}

// The page that holds an analysis's chart holds some of its text too.
void ReportPdfTest::noChartAlone() {
    QFETCH(QString, analysis);
    QFETCH(int, profileRows);
    QFETCH(double, requiredTime);
    ReportContent content = ContentFor(ReportMode::Cell, {{"txt_C", "3000000"}});
    HoldupOptions options = FiftyWatts();
    if (requiredTime > 0) {
        options.requiredTime = requiredTime;
    }
    std::vector<ReportSection> sections;
    QString chartWords;
    if (analysis == QLatin1String("life")) {
        std::vector<ProfileRow> profile(static_cast<std::size_t>(profileRows),
                                        ProfileRow{100.0 / profileRows, 25, 300, 0});
        content.life = LifeFor(content, profile, options.requiredTime, QStringLiteral("满足"));
        QVERIFY(content.life->result.ok());
        sections = LifeSections(*content.life);
        chartWords = QStringLiteral("使用年限 / 年");
    } else {
        content.holdup = HoldupFor(content, options);
        sections = HoldupSections(*content.holdup);
        chartWords = ChartTitle();
    }
    const QString path = m_dir->filePath(QStringLiteral("alone.pdf"));
    QVERIFY(WriteReportPdf(content, path).written);
    const QStringList pages = PageTexts(path);
    const auto chartPage = std::find_if(
        pages.begin(), pages.end(), [&](const QString& page) { return page.contains(chartWords); });
    QVERIFY(chartPage != pages.end());
    // A row's caption and the start of its value begin a line; the legend's names do not.
    bool withText = false;
    for (const ReportSection& section : sections) {
        for (const ReportRow& row : section.rows) {
            const QRegularExpression line(
                QStringLiteral("^ ?") + QRegularExpression::escape(row.caption) +
                    QStringLiteral(" ") + QRegularExpression::escape(row.value.left(3)),
                QRegularExpression::MultilineOption);
            withText = withText || (!row.value.isEmpty() && line.match(*chartPage).hasMatch());
        }
    }
    QVERIFY2(withText, qPrintable(pages.join(QStringLiteral("\n----\n"))));
}

// A profile that gives no life still shows its rows as given, and the problem in the box.
void ReportPdfTest::lifeProfileWithAProblem() {
    ReportContent content = ContentFor(ReportMode::Cell, {{"txt_C", "3000000"}});
    content.life = LifeFor(content, {{60, 25, 300, 0}, {0, 40, 350, 0}}, 10,
                           QStringLiteral("第 2 行：占比须大于 0"));
    QCOMPARE(content.life->result.profileProblem, ProfileProblem::ShareNotPositive);
    const QString text = written(content);
    // pdftotext reads the blank between an ideograph and a digit as none.
    QVERIFY2(text.contains(QStringLiteral("行1 占比 60 %，环境 25 °C，单体 300 V，0 A")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("行2 占比 0 %，环境 40 °C，单体 350 V，0 A")),
             qPrintable(text));
    QVERIFY2(HasLine(text, {QStringLiteral("结论"), QStringLiteral("第 2 行：占比须大于 0")}),
             qPrintable(text));
}

// The page carries the service life asked for and the fade, each row's end-of-life cell
// temperature with its flag, and a life beyond the range of numbers in words: the window's
// 400 V cell at 2.5 V lives 1.3^3975 times its rating; 110 °C is above its rated 105 °C.
void ReportPdfTest::lifeRowsAsTheWindowShowsThem() {
    ReportContent content = ContentFor(ReportMode::Cell, {{"txt_C", "3000000"}});
    ReportLife life =
        LifeFor(content, {{50, 25, 2.5, 0}, {50, 110, 400, 0}}, 10, QStringLiteral("满足"));
    life.inputs.requiredServiceLife = 10 * kHoursPerYear;
    life.inputs.options.fade = Fade::SquareRoot;
    life.result = AnalyseLife(life.inputs);
    QVERIFY(life.result.ok());
    content.life = life;
    const QString text = ReportPlainText(content);
    for (const QString& piece :
         {QStringLiteral("所需使用寿命\t10\t年"), QStringLiteral("与已用寿命的平方根成正比"),
          QStringLiteral("寿命末期单体温度 25.00 °C，寿命 超出数值范围，无法计算\t"),
          QStringLiteral(
              "单体温度 110.0 °C，寿命末期单体温度 110.0 °C，寿命 2121 h（寿命末期高于额定温度）"),
          QStringLiteral("综合寿命\t4243\th"), QStringLiteral("寿命末期高于额定温度的行\t2")}) {
        QVERIFY2(text.contains(piece), qPrintable(piece + QLatin1Char('\n') + text));
    }
}

// The life chart's axis title stands above its frame: the rows right above the frame's top
// line are blank over the left of the plot, where the title is.
void ReportPdfTest::lifeChartTitleClearOfFrame() {
    ReportContent content = ContentFor(ReportMode::Cell, {{"txt_C", "3000000"}});
    content.life = LifeFor(content, {}, 10, QStringLiteral("满足"));
    const QString path = m_dir->filePath(QStringLiteral("life.pdf"));
    QVERIFY(WriteReportPdf(content, path).written);
    const QImage image =
        PdfPageImage(path, PdfPageCount(path), 100).convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(!image.isNull());
    const auto dark = [&image](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
               qGray(image.pixel(x, y)) < 160;
    };
    const auto run = [&](int x, int y, int dx, int dy) {
        int length = 0;
        while (dark(x + dx * length, y + dy * length)) {
            ++length;
        }
        return length;
    };
    // The frame's top left corner: a long line to the right and a long one down.
    std::optional<QPoint> corner;
    for (int y = 0; y < image.height() && !corner; ++y) {
        for (int x = 0; x < image.width() && !corner; ++x) {
            if (run(x, y, 1, 0) > image.width() / 3 && run(x, y, 0, 1) > image.height() / 5) {
                corner = QPoint(x, y);
            }
        }
    }
    QVERIFY(corner);
    const int plotWidth = run(corner->x(), corner->y(), 1, 0);
    for (int y = corner->y() - 3; y < corner->y(); ++y) {
        for (int x = corner->x() + 3; x < corner->x() + plotWidth / 3; ++x) {
            QVERIFY2(!dark(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
}

void ReportPdfTest::longTextFlowsOntoPages_data() {
    QTest::addColumn<int>("sentences");        // of the size text
    QTest::addColumn<QStringList>("pageTops"); // the heading at the top of page 2 onwards
    // Taller than the rest of the first page: the row moves to the next, and the sections
    // after it follow onto a third.
    QTest::newRow("size of most of a page") << 60 << QStringList{"单体参数", "工作条件"};
    // Taller than a page: the row is split between lines, its heading above each piece.
    QTest::newRow("size of two pages") << 150 << QStringList{"单体参数", "单体参数"};
}

// No line of a long size is lost, each page that a section continues on starts with its
// heading, and the sections after it follow.
void ReportPdfTest::longTextFlowsOntoPages() {
    QFETCH(int, sentences);
    QFETCH(QStringList, pageTops);
    QString size;
    for (int i = 1; i <= sentences; ++i) {
        size += QStringLiteral("第%1句：直径六十毫米，长度一百三十八毫米。").arg(i);
    }
    const ReportContent content = ContentFor(ReportMode::Cell, {{"txtSize", qPrintable(size)}});
    const QString path = m_dir->filePath(QStringLiteral("long.pdf"));
    QVERIFY(WriteReportPdf(content, path).written);
    QCOMPARE(PdfPageCount(path), pageTops.size() + 1);
    QString pages = PdfPageText(path, 1);
    for (int page = 2; page <= pageTops.size() + 1; ++page) {
        const QString text = PdfPageText(path, page);
        const QString top = pageTops[page - 2] + QLatin1Char('\n');
        QVERIFY2(text.startsWith(top), qPrintable(text));
        pages += text.mid(top.size());
    }
    QVERIFY2(Compact(pages).contains(Compact(size)), qPrintable(pages));
    for (const char* later : {"出品公司", "充电电流I", "持续放电电流I", "使用寿命预估"}) {
        QVERIFY2(pages.contains(QString::fromUtf8(later)), later);
    }
}

void ReportPdfTest::failedWriteLeavesNothing_data() {
    QTest::addColumn<QString>("target"); // under the temporary folder
    // A regular file as the parent stops even root, who may write anywhere else.
    QTest::newRow("parent is a regular file") << "plain.txt/report.pdf";
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("parent is missing") << "missing/report.pdf";
}

void ReportPdfTest::failedWriteLeavesNothing() {
    QFETCH(QString, target);
    QFile plain(m_dir->filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    const QStringList before =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const PdfOutcome outcome =
        WriteReportPdf(ContentFor(ReportMode::Cell, {}), m_dir->filePath(target));
    QVERIFY(!outcome.written);
    QVERIFY(!outcome.reason.isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             before);
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("folder"))).isEmpty());
}

void ReportPdfTest::replacesAnOldFile() {
    const QString path = m_dir->filePath(QStringLiteral("old.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file, much longer than nothing");
    old.close();
    QVERIFY(WriteReportPdf(ContentFor(ReportMode::Cell, {}), path).written);
    QCOMPARE(PdfPageCount(path), 1);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.pdf"}));
}

QTEST_MAIN(ReportPdfTest)
#include "report_pdf_test.moc"
