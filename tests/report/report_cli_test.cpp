// capcalc-cli report: the same report without a window. Its values are those that pass prints
// for the same arguments; the title comes from the settings file; a failed write leaves no file.

#include "pdf_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace cap::test;

namespace {

// What one run of the command left behind. The status stays -1 when the command did not start, ran
// past the time limit or crashed, a value no test expects, so such a run cannot pass for a success
// or for one of the expected failures.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

} // namespace

// Each test starts the built command as a process of its own through cli and judges it from
// outside: exit status, the two output streams, the PDF's text and the files left on disk. What a
// test wants the command to find, such as a language or a title, must be written under m_home
// before the run.
class ReportCliTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void valuesAsPassPrintsThem_data();
    void valuesAsPassPrintsThem();
    void titleFromSettings();
    void holdupPage();
    void typedLookAlikes_data();
    void typedLookAlikes();
    void failures_data();
    void failures();
    void qtKeepsItsWarningsToItself_data();
    void qtKeepsItsWarningsToItself();

private:
    Run cli(const QStringList& args, const QString& runtimeDir = {});
    QMap<QString, QString> passTexts(const QStringList& args);
    bool chooseEnglish();

    // Home, settings folder and output folder of the commands a test runs. Replacing it in init
    // deletes the former folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_home;
};

// Qt Test calls this before each test function and again before each of its data rows, so the
// English preference or the settings file of one row cannot reach the next.
void ReportCliTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // QFile::open creates no folders, so the settings folder must exist before chooseEnglish or
    // titleFromSettings writes into it.
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("config/capcalc")));
}

// runtimeDir: XDG_RUNTIME_DIR; empty gives the temporary home, "-" leaves it unset.
Run ReportCliTest::cli(const QStringList& args, const QString& runtimeDir) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The command sets the offscreen platform itself where none is set.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Without DISPLAY the command cannot lean on the X display of the session that runs the test.
    environment.remove(QStringLiteral("DISPLAY"));
    // Both variables point into the temporary home, so that the settings of the user who runs the
    // test do not change the report.
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home->filePath(QStringLiteral("config")));
    if (runtimeDir == QLatin1String("-")) {
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    } else {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           runtimeDir.isEmpty() ? m_home->path() : runtimeDir);
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CAPCALC_CLI_PATH), args);
    // waitForFinished is also false when the command could not be started. The exit status has to
    // be checked as well, since the exit code means nothing after a crash.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Field names and texts as "pass" prints them for the same arguments, one "name=text" to a line.
// Only the first "=" divides a line: "a=b=c" gives the name "a" and the text "b=c". A run that
// failed gives an empty map.
QMap<QString, QString> ReportCliTest::passTexts(const QStringList& args) {
    QMap<QString, QString> texts;
    const Run pass = cli(QStringList{QStringLiteral("pass")} + args);
    for (const QString& line : pass.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        texts.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return texts;
}

// As 视图 → 语言 → English in the window leaves it.
bool ReportCliTest::chooseEnglish() {
    QFile preferences(m_home->filePath(QStringLiteral("config/capcalc/preferences.ini")));
    // The file is closed, and so flushed, when the function returns, before any command can read
    // it.
    return preferences.open(QIODevice::WriteOnly) &&
           preferences.write("[General]\nLanguage=en\n") > 0;
}

void ReportCliTest::valuesAsPassPrintsThem_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("english");
    QTest::newRow("defaults, cell") << QStringList{} << "单体" << false;
    QTest::newRow("module in F") << QStringList{"--unit",   "F",        "--mode",     "module",
                                                "txtMc=30", "txtMv=16", "txt_C=3000", "txtIx=2.5"}
                                 << "模组" << false;
    // This row also covers the option joined to its value by "=", where the others pass the two as
    // separate arguments.
    QTest::newRow("no mode chosen")
        << QStringList{"--mode=none", "txtFdi=0.05"} << "未选择" << false;
    QTest::newRow("English, cell") << QStringList{} << "Single cell" << true;
    QTest::newRow("English, module")
        << QStringList{"--mode", "module", "txtMc=30", "txtMv=16"} << "Pack" << true;
}

void ReportCliTest::valuesAsPassPrintsThem() {
    QFETCH(QStringList, args);
    QFETCH(QString, mode);
    QFETCH(bool, english);
    if (english) {
        QVERIFY(chooseEnglish());
    }
    const QString path = m_home->filePath(QStringLiteral("r.pdf"));
    // The row's arguments go unchanged to both commands, here after --out and in passTexts after
    // "pass", so the two results can be compared without any expected number written down.
    const Run run =
        cli(QStringList{QStringLiteral("report"), QStringLiteral("--out"), path} + args);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QString text = PdfText(path);
    const QMap<QString, QString> pass = passTexts(args);
    const QString modeLine =
        english ? QStringLiteral("Calculation mode: ") : QStringLiteral("计算模式：");
    QVERIFY2(text.contains(modeLine + mode), qPrintable(text));
    // Values as the pass prints them, in both languages; times with their minutes.
    const QList<std::pair<const char*, const char*>> zh = {
        {"电容量C", "txt_C"},      {"充电时间t", "txtCt"},      {"持续放电时间t", "txtfdt"},
        {"使用寿命预估", "txtLx"}, {"使用寿命预估", "txtYear"}, {"串联数量", "txtSerQ"}};
    const QList<std::pair<const char*, const char*>> en = {
        {"Capacitance C", "txt_C"},
        {"Charge time t", "txtCt"},
        {"Continuous discharge time t", "txtfdt"},
        {"Estimated service life", "txtLx"},
        {"Estimated service life", "txtYear"},
        {"Cells in series", "txtSerQ"}};
    for (const auto& [caption, field] : english ? en : zh) {
        // Caption, blank, value, as in "Capacitance C 3000"; a unit or the minutes may follow, as
        // the line need only be contained. The two service life rows share a caption and differ by
        // their value, one in hours and one in years.
        const QString line =
            QString::fromUtf8(caption) + QLatin1Char(' ') + pass.value(QLatin1String(field));
        // The series count must appear for a module and must be absent otherwise. The test looks
        // for "module" as an argument of its own, so a new row written as "--mode=module" would be
        // taken for one without a module.
        const bool expected = QLatin1String(field) != QLatin1String("txtSerQ") ||
                              args.contains(QStringLiteral("module"));
        QVERIFY2(text.contains(line) == expected, qPrintable(line + "\n" + text));
    }
    // One ideograph anywhere in an English report fails the test, which catches a text left
    // untranslated even where no caption above names it.
    QCOMPARE(text.contains(QRegularExpression(QStringLiteral("\\p{Han}"))), !english);
}

void ReportCliTest::titleFromSettings() {
    QFile ini(m_home->filePath(QStringLiteral("config/capcalc/capcalc.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nAppTitle=电容选型工具\nContactText=联系 400-000\n");
    // Closing flushes the settings to disk before the command starts and reads them.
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
    // The hold-up analysis stands on pages of its own after the first.
    QCOMPARE(PdfPageCount(path), 3);
    const QString text = PdfText(path);
    QVERIFY(text.contains(QStringLiteral("负载功率 1000 W")));
    // As the window shows them: holdup prints 6.746254722610294 and 10935.000000000002.
    QVERIFY2(text.contains(QStringLiteral("寿命初期备电时间 6.746 s")), qPrintable(text));
    // 3000 F at 2.7 V store 3000 × 2.7² / 2 = 10935 J, which four significant digits show as
    // 10940.
    QVERIFY2(text.contains(QStringLiteral("储能 10940 J")), qPrintable(text));
}

void ReportCliTest::typedLookAlikes_data() {
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("ownText"); // the report's own text that shares a glyph with it
    QTest::newRow("radical") << QStringLiteral("⽤") << false << QStringLiteral("使用寿命预估");
    QTest::newRow("ligature, English") << QStringLiteral("ﬀ") << true << QStringLiteral("Cut-off");
}

// A radical or a ligature typed as the supplier reads back as typed, and the report's own
// text that the font draws with the same glyph as its own characters.
void ReportCliTest::typedLookAlikes() {
    QFETCH(QString, supplier);
    QFETCH(bool, english);
    QFETCH(QString, ownText);
    if (english) {
        QVERIFY(chooseEnglish());
    }
    const QString path = m_home->filePath(QStringLiteral("l.pdf"));
    // The power adds the hold-up pages, so that their texts are drawn in the same file as the
    // typed character.
    const Run run = cli({QStringLiteral("report"), QStringLiteral("--out"), path,
                         QStringLiteral("txtSup=") + supplier, QStringLiteral("--power"),
                         QStringLiteral("10")});
    QCOMPARE(run.status, 0);
    const QString text = PdfText(path);
    const QString caption = english ? QStringLiteral("Supplier ") : QStringLiteral("出品公司 ");
    // The line break makes the match run to the end of the line, so a supplier read back with
    // anything after it fails.
    QVERIFY2(text.contains(caption + supplier + QLatin1Char('\n')), qPrintable(text));
    QVERIFY2(text.contains(ownText), qPrintable(text));
}

// Status 2 stands for arguments the command refuses, among them a target that is a FIFO or a
// folder; status 1 for a write that fails. The rows with a wrong field or option name a target
// that could be written, so a report produced in spite of the error would show up as a new file.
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
    QTest::newRow("--out names a FIFO") << QStringList{"report", "--out", "@/pipe"} << 2;
    QTest::newRow("--out names a folder") << QStringList{"report", "--out", "@/folder"} << 2;
}

// "@" stands for the temporary home, which holds a regular file "plain", a FIFO "pipe" and
// an empty folder "folder"; the last two are left as they were.
void ReportCliTest::failures() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFile plain(m_home->filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString pipe = m_home->filePath(QStringLiteral("pipe"));
    // Nothing reads this pipe: a command that simply opened it for writing would block until the
    // time limit in cli and come back with status -1.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = m_home->filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    // QFETCH gave a copy, so the row's own data keep their "@".
    for (QString& arg : args) {
        arg.replace(QLatin1Char('@'), m_home->path());
    }
    // This filter lists neither folders nor, without QDir::System, a FIFO, which is why the pipe
    // and the folder get checks of their own below.
    const QStringList before = QDir(m_home->path()).entryList(QDir::Files);
    const Run run = cli(args);
    QCOMPARE(run.status, status);
    // Exactly one line: the command's own message, with no warning from Qt beside it.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(run.err.startsWith(QStringLiteral("capcalc-cli")));
    QCOMPARE(QDir(m_home->path()).entryList(QDir::Files), before);
    struct stat pipeStatus {};
    QCOMPARE(stat(QFile::encodeName(pipe).constData(), &pipeStatus), 0);
    // A write through a temporary file that is then renamed could put a regular file in the pipe's
    // place; the name would still exist, so its type is checked.
    QVERIFY(S_ISFIFO(pipeStatus.st_mode));
    QVERIFY(QDir(folder).isEmpty());
}

// The runtime folder is no concern of a report: whatever the session lacks, a run that
// writes its file says nothing on stderr.
void ReportCliTest::qtKeepsItsWarningsToItself_data() {
    QTest::addColumn<QString>("runtimeDir");
    QTest::newRow("XDG_RUNTIME_DIR not set") << "-";
    QTest::newRow("XDG_RUNTIME_DIR open to others") << "open";
}

void ReportCliTest::qtKeepsItsWarningsToItself() {
    QFETCH(QString, runtimeDir);
    if (runtimeDir == QLatin1String("open")) {
        runtimeDir = m_home->filePath(QStringLiteral("open"));
        QVERIFY(QDir().mkpath(runtimeDir));
        // Mode 0705, set outright because the mode that mkpath gives depends on the umask. Qt
        // expects 0700 of a runtime folder and warns about anything wider.
        QVERIFY(QFile::setPermissions(
            runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadOther | QFileDevice::ExeOther));
    }
    const QString path = m_home->filePath(QStringLiteral("q.pdf"));
    const Run run = cli({QStringLiteral("report"), QStringLiteral("--out"), path}, runtimeDir);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QVERIFY(QFile::exists(path));
}

// The test needs no display of its own, since the drawing is done in the command's process.
QTEST_GUILESS_MAIN(ReportCliTest)
#include "report_cli_test.moc"
