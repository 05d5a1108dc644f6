// capcalc-cli report: the same report without a window. Its values are those that pass prints
// for the same arguments; the title comes from the settings file; a failed write leaves no file.

#include "pdf_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace cap::test;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

} // namespace

class ReportCliTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void valuesAsPassPrintsThem_data();
    void valuesAsPassPrintsThem();
    void titleFromSettings();
    void holdupPage();
    void failures_data();
    void failures();

private:
    Run cli(const QStringList& args);
    QMap<QString, QString> passTexts(const QStringList& args);

    std::unique_ptr<QTemporaryDir> m_home;
};

void ReportCliTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("config/capcalc")));
}

Run ReportCliTest::cli(const QStringList& args) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The command sets the offscreen platform itself where none is set.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CAPCALC_CLI_PATH), args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QMap<QString, QString> ReportCliTest::passTexts(const QStringList& args) {
    QMap<QString, QString> texts;
    const Run pass = cli(QStringList{QStringLiteral("pass")} + args);
    for (const QString& line : pass.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        texts.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return texts;
}

void ReportCliTest::valuesAsPassPrintsThem_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("mode");
    QTest::newRow("defaults, cell") << QStringList{} << "单体";
    QTest::newRow("module in F") << QStringList{"--unit",   "F",          "--mode",   "module",
                                                "txtMc=30", "txt_C=3000", "txtIx=2.5"}
                                 << "模组";
    QTest::newRow("no mode chosen") << QStringList{"--mode=none", "txtFdi=0.05"} << "未选择";
}

void ReportCliTest::valuesAsPassPrintsThem() {
    QFETCH(QStringList, args);
    QFETCH(QString, mode);
    const QString path = m_home->filePath(QStringLiteral("r.pdf"));
    const Run run =
        cli(QStringList{QStringLiteral("report"), QStringLiteral("--out"), path} + args);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QString text = PdfText(path);
    const QMap<QString, QString> pass = passTexts(args);
    QVERIFY(text.contains(QStringLiteral("计算模式：") + mode));
    const QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("电容量C"), QStringLiteral("txt_C")},
        {QStringLiteral("充电时间t"), QStringLiteral("txtCt")},
        {QStringLiteral("持续放电时间t"), QStringLiteral("txtfdt")},
        {QStringLiteral("使用寿命预估"), QStringLiteral("txtLx")},
        {QStringLiteral("使用寿命预估"), QStringLiteral("txtYear")},
    };
    for (const auto& [caption, field] : rows) {
        const QString line = caption + QLatin1Char(' ') + pass.value(field);
        QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
    }
    QCOMPARE(text.contains(QStringLiteral("串联数量 ") + pass.value(QStringLiteral("txtSerQ"))),
             mode == QStringLiteral("模组"));
}

void ReportCliTest::titleFromSettings() {
    QFile ini(m_home->filePath(QStringLiteral("config/capcalc/capcalc.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nAppTitle=电容选型工具\nContactText=联系 400-000\n");
    ini.close();
    const QString path = m_home->filePath(QStringLiteral("t.pdf"));
    QCOMPARE(cli({QStringLiteral("report"), QStringLiteral("--out=") + path}).status, 0);
    const QString text = PdfText(path);
    QVERIFY2(text.contains(QStringLiteral("电容选型工具")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("联系 400-000")));
}

void ReportCliTest::holdupPage() {
    const QString path = m_home->filePath(QStringLiteral("h.pdf"));
    const Run run =
        cli({QStringLiteral("report"), QStringLiteral("--out"), path, QStringLiteral("--unit"),
             QStringLiteral("F"), QStringLiteral("txt_C=3000"), QStringLiteral("txtV_c=2.7"),
             QStringLiteral("txtEsr=0.00029"), QStringLiteral("txtFdv=1.35"),
             QStringLiteral("--power"), QStringLiteral("1000")});
    QCOMPARE(run.status, 0);
    QCOMPARE(PdfPageCount(path), 2);
    const QString text = PdfText(path);
    QVERIFY(text.contains(QStringLiteral("负载功率 1000 W")));
    // holdup prints 6.746254722610294 for these values.
    QVERIFY2(text.contains(QStringLiteral("保持时间（寿命初期） 6.74625 s")), qPrintable(text));
}

void ReportCliTest::failures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::newRow("no --out") << QStringList{"report", "txt_C=5"} << 2;
    QTest::newRow("--out without a value") << QStringList{"report", "--out"} << 2;
    QTest::newRow("bad field name") << QStringList{"report", "--out", "@/x.pdf", "nope=1"} << 2;
    QTest::newRow("bad hold-up option")
        << QStringList{"report", "--out", "@/x.pdf", "--power", "-1"} << 2;
    QTest::newRow("parent is a regular file")
        << QStringList{"report", "--out", "@/plain/x.pdf"} << 1;
}

// "@" stands for the temporary home, which holds a regular file "plain".
void ReportCliTest::failures() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFile plain(m_home->filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (QString& arg : args) {
        arg.replace(QLatin1Char('@'), m_home->path());
    }
    const QStringList before = QDir(m_home->path()).entryList(QDir::Files);
    const Run run = cli(args);
    QCOMPARE(run.status, status);
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(run.err.startsWith(QStringLiteral("capcalc-cli")));
    QCOMPARE(QDir(m_home->path()).entryList(QDir::Files), before);
}

QTEST_GUILESS_MAIN(ReportCliTest)
#include "report_cli_test.moc"
