// The report as a PDF file, read back as a user's tools read it: every caption with its value
// and unit on one line, the heading, the chosen part, the hold-up page, the embedded fonts, and
// a write that fails.

#include "pdf_reader.h"

#include "engine/recalculation.h"
#include "engine/table_field_store.h"
#include "report/report_pdf.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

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

ReportHoldup HoldupFor(const ReportContent& content) {
    TableFieldStore fields;
    for (const auto& [name, text] : content.fields) {
        fields.setText(name.toStdString(), text.toStdString());
    }
    ReportHoldup holdup;
    holdup.inputs.window = ReadMainWindowValues(fields, CapUnits()[kMicrofarad].UnitFactor);
    holdup.inputs.options.loadPower = 50;
    holdup.result = AnalyseHoldup(holdup.inputs);
    SampleHoldupCurves(holdup.result, holdup.inputs.window.dischargeCurrent, 50, holdup.curves);
    return holdup;
}

// A line that holds the words in this order, blanks between them and nothing else.
bool HasLine(const QString& text, const QStringList& words) {
    QStringList escaped;
    for (const QString& w : words) {
        escaped.append(QRegularExpression::escape(w));
    }
    const QRegularExpression line(QStringLiteral("^ ?") + escaped.join(QLatin1Char(' ')) +
                                      QStringLiteral(" ?$"),
                                  QRegularExpression::MultilineOption);
    return line.match(text).hasMatch();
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
    void holdupPage();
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
                              QStringLiteral("http://cat.example/cap/viewcap.asp?id=4711")};
    const QString text = written(content);
    QVERIFY(HasLine(text, {content.appTitle}));
    QVERIFY(HasLine(text, {QStringLiteral("联系电话"), QStringLiteral("0755-12345678")}));
    QVERIFY(HasLine(text, {QStringLiteral("日期时间：2026-03-14"), QStringLiteral("09:26:53")}));
    QVERIFY(HasLine(text, {QStringLiteral("电容单位：uF")}));
    QVERIFY(HasLine(text, {QStringLiteral("型号"), QStringLiteral("SC-2R7"), QStringLiteral("&"),
                           QStringLiteral("3000F")}));
    QVERIFY(HasLine(text, {QStringLiteral("出品公司"), QStringLiteral("某某电子")}));
    QVERIFY(HasLine(text, {QStringLiteral("编号"), QStringLiteral("4711")}));
    QVERIFY2(HasLine(text, {QStringLiteral("网页地址"), content.part->address}), qPrintable(text));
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

void ReportPdfTest::holdupPage() {
    ReportContent content = ContentFor(ReportMode::Cell, {{"txt_C", "3000000"}});
    const QString path = m_dir->filePath(QStringLiteral("holdup.pdf"));
    QVERIFY(WriteReportPdf(content, path).written);
    QCOMPARE(PdfPageCount(path), 1);

    content.holdup = HoldupFor(content);
    QCOMPARE(content.holdup->result.problem, HoldupProblem::None);
    QVERIFY(WriteReportPdf(content, path).written);
    QCOMPARE(PdfPageCount(path), 2);
    const QString text = PdfText(path);
    QVERIFY(text.contains(QStringLiteral("保持时间分析")));
    QVERIFY2(text.contains(QStringLiteral("保持时间（寿命初期） ") +
                           QString::number(content.holdup->result.beginOfLife.time, 'g', 6) +
                           QStringLiteral(" s")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("负载功率 50 W")));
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
