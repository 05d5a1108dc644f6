// capcalc-cli catalogue sync, import and check as a script runs them: the real program,
// the settings file it reads, the TDS test server behind it.

#include "catalogue_files.h"
#include "catalogue_test_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <locale.h>
#include <sys/stat.h>

using namespace cap;
using namespace cap::test;

namespace {

struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// capcalc.ini in a config folder of its own, with the server's keys when one is given.
class ConfigHome {
public:
    explicit ConfigHome(const CatalogueTestServer* server = nullptr) {
        QDir().mkpath(m_home.filePath(QStringLiteral("capcalc")));
        const QString ini = m_home.filePath(QStringLiteral("capcalc/capcalc.ini"));
        {
            QSettings settings(ini, QSettings::IniFormat);
            if (server) {
                const CatalogueSettings c = server->settings();
                settings.setValue(QStringLiteral("CatalogueServer"), c.server);
                settings.setValue(QStringLiteral("CataloguePort"), c.port);
                settings.setValue(QStringLiteral("CatalogueUser"), c.user);
                settings.setValue(QStringLiteral("CatalogueEncrypt"), WordOf(c.encrypt));
                settings.setValue(QStringLiteral("CataloguePassword"), server->password());
            }
        }
        QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString file(const char* name) const { return m_home.filePath(QLatin1String(name)); }
    void set(const char* key, const QVariant& value) const {
        QSettings(m_home.filePath(QStringLiteral("capcalc/capcalc.ini")), QSettings::IniFormat)
            .setValue(QLatin1String(key), value);
    }

    void start(QProcess& process, const QStringList& args) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CAPCALC_CLI_PROGRAM), args);
    }

    CliRun cli(const QStringList& args) const {
        QProcess process;
        start(process, args);
        CliRun run;
        if (process.waitForFinished(60'000)) {
            run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        }
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private:
    QTemporaryDir m_home;
};

bool WriteFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// A catalogue of one part made by the program, then changed by statement.
bool ImportedAndChanged(const ConfigHome& home, const QString& copy, const QString& statement) {
    const QString csv = home.file("one-part.csv");
    if (!WriteFile(csv, "cap,RatedVoltage,danwei,Supplier\n3000,2.7,F,M\n") ||
        home.cli({"catalogue", "import", csv, "--out", copy}).status != 0) {
        return false;
    }
    bool changed = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "change");
        db.setDatabaseName(copy);
        changed = db.open() && QSqlQuery(db).exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase("change");
    return changed;
}

} // namespace

TEST(CliCatalogue, SyncCopiesEveryApprovedPartAndCheckCountsThem) {
    CatalogueTestServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    const ConfigHome home(&server);
    const QString copy = home.file("copy.sqlite");

    const CliRun sync = home.cli({"catalogue", "sync", "--out", copy});
    EXPECT_EQ(sync.status, 0) << sync.err.toStdString();
    EXPECT_TRUE(sync.err.contains(QStringLiteral("已复制 32 个电容"))) << sync.err.toStdString();

    const CliRun check = home.cli({"catalogue", "check", copy});
    EXPECT_EQ(check.status, 0) << check.err.toStdString();
    EXPECT_TRUE(check.out.contains(QStringLiteral("已审核的电容 32 个")))
        << check.out.toStdString();
}

TEST(CliCatalogue, SyncCutOffLeavesTheOldFile) {
    CatalogueTestServer server;
    ASSERT_TRUE(server.start({"--drop-after-rows", "5"})) << server.errorString().toStdString();
    const ConfigHome home(&server);
    const QString copy = home.file("copy.sqlite");
    {
        QFile old(copy);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the previous copy");
    }
    const CliRun sync = home.cli({"catalogue", "sync", "--out", copy});
    EXPECT_EQ(sync.status, 1);
    EXPECT_TRUE(sync.err.contains(QStringLiteral("连接中断"))) << sync.err.toStdString();
    QFile old(copy);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the previous copy"));
}

// A server that never falls silent for long: the login, or the rows, trickle for minutes.
// The copy stops at the clock's deadline of its phase and leaves the old file as it was,
// and nothing of its own beside it.
TEST(CliCatalogue, SyncFromATricklingServerStopsAtItsDeadline) {
    for (const QStringList& phase : TricklingPhases()) {
        SCOPED_TRACE(phase.join(u' ').toStdString());
        CatalogueTestServer trickling;
        ASSERT_TRUE(trickling.start(phase)) << trickling.errorString().toStdString();
        const ConfigHome home(&trickling);
        home.set("CatalogueLoginTimeout", 2);
        home.set("CatalogueQueryTimeout", 2);
        const QString copy = home.file("copy.sqlite");
        {
            QFile old(copy);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the previous copy");
        }
        QElapsedTimer clock;
        clock.start();
        const CliRun sync = home.cli({"catalogue", "sync", "--out", copy});
        // The phase's 2 s, the cancel's grace and the program's start, with room for a
        // loaded machine; the server would go on for minutes.
        EXPECT_LT(clock.elapsed(), 2000 + 500 + 2500);
        EXPECT_EQ(sync.status, 1);
        EXPECT_EQ(sync.err, QStringLiteral("电容数据库服务器响应超时，请稍后再试。\n"));
        QFile old(copy);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("the previous copy"));
        EXPECT_EQ(QDir(home.file("")).entryList(QDir::Files).join(u' ').toStdString(),
                  "copy.sqlite");
    }
}

TEST(CliCatalogue, ImportReportsBadLinesAndCheckRefusesWhatIsNoCatalogue) {
    const ConfigHome home;
    const QString csv = home.file("parts.csv");
    ASSERT_TRUE(WriteFile(
        csv, "cap,RatedVoltage,danwei,Supplier,checked\n3000,2.7,F,M,1\n3000,2.7,F,M,2\n"));
    const QString target = home.file("local.sqlite");
    const CliRun import = home.cli({"catalogue", "import", csv, "--out", target});
    EXPECT_EQ(import.status, 1);
    EXPECT_TRUE(import.err.startsWith(QStringLiteral("第 3 行：checked")))
        << import.err.toStdString();
    EXPECT_FALSE(QFile::exists(target));

    const CliRun check = home.cli({"catalogue", "check", csv});
    EXPECT_EQ(check.status, 1);
    EXPECT_TRUE(check.err.startsWith(QStringLiteral("本地电容目录文件 ") + csv))
        << check.err.toStdString();

    EXPECT_EQ(home.cli({"catalogue", "sync"}).status, 2);
}

// The file's query never ends: lookup and check stop at CatalogueQueryTimeout with the
// file's message.
TEST(CliCatalogue, EndlessFileStopsAtTheQueryTimeout) {
    const ConfigHome home;
    const QString endless = home.file("endless.sqlite");
    ASSERT_TRUE(MakeEndlessCatalogue(endless));
    home.set("CatalogueFile", endless);
    home.set("CatalogueQueryTimeout", 1);
    const QStringList runs[] = {{"lookup", "--unit", "F", "txt_C=3000", "txtV_c=2.7"},
                                {"catalogue", "check", endless}};
    for (const QStringList& args : runs) {
        SCOPED_TRACE(args.first().toStdString());
        QElapsedTimer clock;
        clock.start();
        const CliRun run = home.cli(args);
        // The second of the time limit and the program's start, with room for a loaded
        // machine; the query would run for ever.
        EXPECT_LT(clock.elapsed(), 1000 + 3000);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("本地电容目录文件 ") + endless))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("CatalogueQueryTimeout")))
            << run.err.toStdString();
    }
}

// A target that a rename would swap for a regular file, or the input itself, is refused
// and left as it was; a link to a regular file is followed.
TEST(CliCatalogue, ImportAndSyncRefuseTargetsThatAreNoFileOrTheSource) {
    const ConfigHome home;
    const QString csv = home.file("parts.csv");
    const QByteArray content = "cap,RatedVoltage,danwei,Supplier\n3000,2.7,F,M\n";
    ASSERT_TRUE(WriteFile(csv, content));
    const QString pipe = home.file("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = home.file("folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString linkToCsv = home.file("parts-link.csv");
    ASSERT_TRUE(QFile::link(csv, linkToCsv));

    struct Row {
        const char* name;
        QStringList args;
        const char* said; // in the one line on stderr
    };
    const Row rows[] = {
        {"import over a FIFO", {"catalogue", "import", csv, "--out", pipe}, "named pipe"},
        {"import over a folder", {"catalogue", "import", csv, "--out", folder}, "a folder"},
        {"import over its own CSV", {"catalogue", "import", csv, "--out", csv}, "input file"},
        {"import over a link to its CSV",
         {"catalogue", "import", csv, "--out", linkToCsv},
         "input file"},
        {"sync over a FIFO", {"catalogue", "sync", "--out", pipe}, "named pipe"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = home.cli(row.args);
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(row.said))) << run.err.toStdString();
    }
    struct stat pipeStatus {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &pipeStatus), 0);
    EXPECT_TRUE(S_ISFIFO(pipeStatus.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
    QFile kept(csv);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), content);

    // A link to another regular file is followed: the file it names gets the catalogue.
    const QString old = home.file("old.sqlite");
    const QString linkToOld = home.file("catalogue.sqlite");
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(old, linkToOld));
    const CliRun import = home.cli({"catalogue", "import", csv, "--out", linkToOld});
    EXPECT_EQ(import.status, 0) << import.err.toStdString();
    EXPECT_TRUE(QFileInfo(linkToOld).isSymLink());
    EXPECT_EQ(home.cli({"catalogue", "check", old}).status, 0);
}

// A CSV whose read fails: Linux gives EIO for a read of the process's own memory at an
// address that is not mapped, as it is at the start of /proc/self/mem. The system's reason is
// the message, exit status 1, and the old catalogue stays.
TEST(CliCatalogue, ImportWhoseReadFailsKeepsTheOldFile) {
    if (!QFileInfo::exists(QStringLiteral("/proc/self/mem"))) {
        GTEST_SKIP() << "no /proc/self/mem on this system";
    }
    const ConfigHome home;
    const QString target = home.file("local.sqlite");
    ASSERT_TRUE(WriteFile(target, "the previous catalogue"));
    const CliRun import = home.cli({"catalogue", "import", "/proc/self/mem", "--out", target});
    EXPECT_EQ(import.status, 1);
    // In the program's language for the system's messages, which it takes from the environment.
    const locale_t messages = newlocale(LC_MESSAGES_MASK, "", nullptr);
    ASSERT_NE(messages, locale_t(nullptr));
    const QString reason = QString::fromLocal8Bit(strerror_l(EIO, messages));
    freelocale(messages);
    EXPECT_EQ(import.err, QStringLiteral("无法读取 /proc/self/mem：%1\n").arg(reason));
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the previous catalogue"));
    EXPECT_EQ(QDir(home.file("")).entryList(QDir::Files), QStringList{"local.sqlite"});
}

// Two parts whose ids, the table's rowids, lie two billion apart: the selection reads them
// in the room of two, and the check passes the file.
TEST(CliCatalogue, IdsFarApartAreSelectedAndChecked) {
    const ConfigHome home;
    const QString file = home.file("sparse.sqlite");
    ASSERT_TRUE(BuildSqliteFile(
        file, {"CREATE TABLE Supplier (id INTEGER PRIMARY KEY, Supplier TEXT)",
               "INSERT INTO Supplier VALUES (1, 'M')",
               "CREATE TABLE cap (capid INTEGER PRIMARY KEY, cap TEXT, RatedVoltage TEXT, danwei "
               "TEXT, TYPE, size, SupplierID, io, \"to\", esr, lo, checked, vipclass)",
               "INSERT INTO cap VALUES (1, '100', '2.5', 'F', 'T', '10x10', 1, 5, 65, 0, 1000, "
               "1, 1), (2024000001, '10', '2.5', 'F', 'T', '5x10', 1, 1, 65, 0, 1000, 1, 2)"}));
    home.set("CatalogueFile", file);

    const CliRun select = home.cli({"select", "--current", "1", "--time", "10", "--bus", "5",
                                    "--to", "2.5", "--cap-loss", "0", "--esr-factor", "1"});
    EXPECT_EQ(select.status, 0) << select.err.toStdString();
    EXPECT_TRUE(select.err.contains(QStringLiteral("read 2 parts"))) << select.err.toStdString();
    EXPECT_TRUE(select.out.contains(QStringLiteral("2024000001"))) << select.out.toStdString();
    const CliRun check = home.cli({"catalogue", "check", file});
    EXPECT_EQ(check.status, 0) << check.err.toStdString();
    EXPECT_TRUE(check.out.contains(QStringLiteral("已审核的电容 2 个"))) << check.out.toStdString();
}

// Texts from the catalogue file and from the settings reach the terminal escaped, each
// message on its one line: no forged second line, no escape sequence that clears the screen.
TEST(CliCatalogue, TextsFromTheFileAndTheSettingsAreShownEscaped) {
    const ConfigHome home;
    const QString copy = home.file("copy.sqlite");
    ASSERT_TRUE(ImportedAndChanged(home, copy,
                                   QStringLiteral("UPDATE catalogue_copy SET server = 'db' || "
                                                  "char(10) || 'forged' || char(27) || '[2J'")));
    const CliRun check = home.cli({"catalogue", "check", copy});
    EXPECT_EQ(check.status, 0) << check.err.toStdString();
    EXPECT_EQ(check.out.count(QLatin1Char('\n')), 2) << check.out.toStdString();
    EXPECT_TRUE(check.out.contains(QStringLiteral("db\\x0aforged\\x1b[2J")))
        << check.out.toStdString();

    QFile ini(home.file("capcalc/capcalc.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nCatalogueFile=\"missing\\n\x1b[2Jforged.sqlite\"\n");
    ini.close();
    const CliRun lookup = home.cli({"lookup"});
    EXPECT_EQ(lookup.status, 1);
    EXPECT_EQ(lookup.err.count(QLatin1Char('\n')), 1) << lookup.err.toStdString();
    EXPECT_TRUE(lookup.err.contains(QStringLiteral("missing\\x0a\\x1b[2Jforged.sqlite")))
        << lookup.err.toStdString();
}

namespace {

// The temporary files of a write beside target: its .part and the journal.
QStringList TemporaryFiles(const QString& target) {
    const QFileInfo info(target);
    QStringList found;
    for (const QString& name : info.absoluteDir().entryList(QDir::Files)) {
        if (name.startsWith(info.fileName() + QLatin1Char('.')) &&
            (name.endsWith(QLatin1String(".part")) || name.endsWith(QLatin1String("-journal")))) {
            found.append(name);
        }
    }
    return found;
}

// An import of a file large enough to be stopped half-way, once its .part is there.
bool StartedWriting(const ConfigHome& home, QProcess& process, const QString& csv,
                    const QString& target) {
    home.start(process, {"catalogue", "import", csv, "--out", target});
    if (!process.waitForStarted()) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (TemporaryFiles(target).isEmpty() && clock.elapsed() < 20'000) {
        if (process.state() == QProcess::NotRunning) {
            return false;
        }
        QThread::msleep(5);
    }
    QThread::msleep(50);
    return !TemporaryFiles(target).isEmpty() && process.state() == QProcess::Running;
}

} // namespace

// Ended by a signal, an import takes its temporary files with it; after a SIGKILL, which
// nothing can catch, the next import to the same target removes them.
TEST(CliCatalogue, InterruptedImportLeavesNoTemporaryFiles) {
    const ConfigHome home;
    const QString csv = home.file("large.csv");
    QByteArray rows = "capid,cap,RatedVoltage,danwei,Supplier\n";
    for (int i = 1; i <= 400'000; ++i) {
        rows += QByteArray::number(i) + ",3000,2.7,F,Maxwell\n";
    }
    ASSERT_TRUE(WriteFile(csv, rows));
    const QString target = home.file("copy.sqlite");

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess import;
        ASSERT_TRUE(StartedWriting(home, import, csv, target));
        ASSERT_EQ(::kill(pid_t(import.processId()), signal), 0);
        ASSERT_TRUE(import.waitForFinished(20'000));
        EXPECT_EQ(import.exitStatus(), QProcess::CrashExit); // ended by the signal, as asked
        EXPECT_EQ(TemporaryFiles(target).join(u' ').toStdString(), "");
        EXPECT_FALSE(QFile::exists(target));
    }

    QProcess killed;
    ASSERT_TRUE(StartedWriting(home, killed, csv, target));
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(20'000));
    ASSERT_FALSE(TemporaryFiles(target).isEmpty());
    const QString small = home.file("small.csv");
    ASSERT_TRUE(WriteFile(small, "cap,RatedVoltage,danwei,Supplier\n3000,2.7,F,M\n"));
    const CliRun next = home.cli({"catalogue", "import", small, "--out", target});
    EXPECT_EQ(next.status, 0) << next.err.toStdString();
    EXPECT_EQ(TemporaryFiles(target).join(u' ').toStdString(), "");
}

// A write under way holds its file: another run to the same target leaves it alone.
TEST(CliCatalogue, CleanUpLeavesAWriteUnderWay) {
    const ConfigHome home;
    const QString target = home.file("copy.sqlite");
    const QString busy = target + QStringLiteral(".AbC123.part");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "writer");
    db.setDatabaseName(busy);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (x)")));
    const QString csv = home.file("parts.csv");
    ASSERT_TRUE(WriteFile(csv, "cap,RatedVoltage,danwei,Supplier\n3000,2.7,F,M\n"));
    const CliRun run = home.cli({"catalogue", "import", csv, "--out", target});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(busy));
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("writer");
}

// A file in WAL mode on a medium that cannot be written (a read-only mount in a namespace
// of the test's own) cannot be opened by SQLite at all; the message says why.
TEST(CliCatalogue, WalFileOnAReadOnlyMediumIsNamedSo) {
    if (QProcess::execute(QStringLiteral("unshare"), {"-rm", "true"}) != 0) {
        GTEST_SKIP() << "no mount namespace for this user";
    }
    const ConfigHome home;
    const QString copy = home.file("wal.sqlite");
    ASSERT_TRUE(ImportedAndChanged(home, copy, QStringLiteral("PRAGMA journal_mode = WAL")));
    const QString medium = home.file("medium");
    ASSERT_TRUE(QDir().mkpath(medium));
    QProcess check;
    check.start(QStringLiteral("unshare"),
                {"-rm", "sh", "-c",
                 "mount -t tmpfs tmpfs \"$1\" && cp \"$2\" \"$1/\" && mount -o remount,ro \"$1\" "
                 "&& exec \"$3\" catalogue check \"$1/wal.sqlite\"",
                 "sh", medium, copy, QStringLiteral(CAPCALC_CLI_PROGRAM)});
    ASSERT_TRUE(check.waitForFinished(60'000));
    const QString err = QString::fromUtf8(check.readAllStandardError());
    EXPECT_EQ(check.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("WAL"))) << err.toStdString();
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
