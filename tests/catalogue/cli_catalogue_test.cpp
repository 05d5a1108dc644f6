// capcalc-cli catalogue sync, import and check as a script runs them: the real program,
// the settings file it reads, the TDS test server behind it.

#include "catalogue_files.h"
#include "catalogue_test_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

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
                settings.setValue(QStringLiteral("CatalogueEncrypt"), c.encrypt);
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

    CliRun cli(const QStringList& args) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CAPCALC_CLI_PROGRAM), args);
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
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("cap,RatedVoltage,danwei,Supplier,checked\n3000,2.7,F,M,1\n3000,2.7,F,M,2\n");
    }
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

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
