// capcalc-cli lookup and set-password as a script runs them: the real program, the real
// ODBC client, the TDS test server.

#include "catalogue_test_server.h"
#include "marker_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>

using namespace cap;
using namespace cap::test;
#endif

namespace {

// What one run of the program left behind. The status keeps its -1 when the program could not be
// started, ran past the time limit or crashed, so it can't be mistaken for the exit codes 0, 1 and
// 2 that the tests expect.
struct CliRun {
    int status = -1;
    QStringList lines; // standard output
    QString err;
};

// Ten names joined by nine tabs. Tests pick columns by position, counting from 0: size is 5 and
// capid is 6, so a change of order here must be carried into those numbers too.
const QString kHeader =
    QStringLiteral("cap\tRatedVoltage\tTYPE\tSupplier\tesr\tsize\tcapid\tio\tlo\tto");

// The settings file of one run, in a folder that stands for the user's config folder.
class SettingsFolder {
public:
    // Writes a complete settings file from the given server settings. Tests that need a faulty or
    // unusual file reopen path() and change single keys, so each of them starts from a file that
    // works.
    SettingsFolder(const CatalogueSettings& c, const QString& password,
                   QFileDevice::Permissions permissions = QFileDevice::ReadOwner |
                                                          QFileDevice::WriteOwner) {
        QDir().mkpath(m_config.filePath(QStringLiteral("capcalc")));
        {
            // The inner block matters: QSettings writes its changes out when it is destroyed, so
            // the file is on disk before its permissions are set below.
            QSettings ini(path(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("CatalogueServer"), c.server);
            ini.setValue(QStringLiteral("CataloguePort"), c.port);
            ini.setValue(QStringLiteral("CatalogueUser"), c.user);
            ini.setValue(QStringLiteral("CatalogueEncrypt"), WordOf(c.encrypt));
            // An empty password leaves the key out altogether rather than storing an empty one.
            // The keyring tests and the file-source test rely on this.
            if (!password.isEmpty()) {
                ini.setValue(QStringLiteral("CataloguePassword"), password);
            }
        }
        // The default is owner read and write, mode 0600. A test that passes wider permissions
        // gets a file whose password the program refuses to use.
        QFile::setPermissions(path(), permissions);
    }
    QString path() const { return m_config.filePath(QStringLiteral("capcalc/capcalc.ini")); }
    QString configHome() const { return m_config.path(); }
    // The run's TMPDIR, so that a test can see what the program leaves there.
    QString temporaryFolder() const { return m_temporary.path(); }
    QStringList leftInTemporaryFolder() const {
        return QDir(m_temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

private:
    // Both folders are deleted with their contents when this object goes, so it has to outlive
    // every run that uses it and every check on what the run left.
    QTemporaryDir m_config;
    QTemporaryDir m_temporary;
};

// Without a session bus the keyring is absent, unless a test runs under with-keyring.sh.
QProcessEnvironment CliEnvironment(const SettingsFolder& settings, bool keyring = false,
                                   const QString& temporaryFolder = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.configHome());
    env.insert(QStringLiteral("TMPDIR"),
               temporaryFolder.isEmpty() ? settings.temporaryFolder() : temporaryFolder);
    if (!keyring) {
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("DISPLAY"));
    }
    return env;
}

CliRun RunCli(const QStringList& args, const SettingsFolder& settings, bool keyring = false,
              const QByteArray& input = {}, const QString& outputFile = {},
              const QString& temporaryFolder = {}) {
    QProcess cli;
    cli.setProcessEnvironment(CliEnvironment(settings, keyring, temporaryFolder));
    if (!outputFile.isEmpty()) {
        cli.setStandardOutputFile(outputFile);
    }
    cli.start(QStringLiteral(CAPCALC_CLI_PROGRAM), args);
    cli.write(input);
    cli.closeWriteChannel();
    CliRun run;
    if (!cli.waitForFinished(60'000)) {
        return run;
    }
    run.status = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.lines = QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

// Cuts one column out of tab-separated output. The loop starts at 1 to pass over the header, and a
// row too short for the column gives an empty string instead of failing, so the comparison shows
// the gap.
QStringList Column(const QStringList& lines, int column) {
    QStringList values;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        values << lines[i].split(u'\t').value(column);
    }
    return values;
}

// The server shared by the tests that need no special one. It points at a local variable of main
// and is null until main has started that server, so nothing that runs during static
// initialisation may use it.
CatalogueTestServer* g_server = nullptr;

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique among the cases. The cases are expanded inside InitGoogleTest, before
// g_server is set, and so can't hold values taken from the server.
struct LookupCase {
    const char* name;
    QStringList args;
    QStringList capids; // in the order printed
};

class CliLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(CliLookup, PrintsThePartsTheWindowWouldList) {
    const LookupCase& c = GetParam();
    const SettingsFolder settings(g_server->settings(), g_server->password());
    const CliRun run = RunCli(QStringList{"lookup"} + c.args, settings);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Finding nothing still counts as success and still prints the header, so this holds for the
    // case with no parts too, and first() below has a line to read.
    ASSERT_FALSE(run.lines.isEmpty());
    EXPECT_EQ(run.lines.first(), kHeader);
    for (const QString& line : run.lines) {
        // Ten columns give nine tabs. A tab inside a value that was printed as it is would raise
        // the count, as would happen with part 1005, whose size is a tab.
        EXPECT_EQ(line.count(u'\t'), 9) << line.toStdString();
    }
    // Compares whole lists, so a missing part, an extra one and a wrong order each fail.
    EXPECT_EQ(Column(run.lines, 6), c.capids);
}

// The twenty parts are expected in the program's own order, which is not that of their numbers:
// 1001 is followed by 1019 and 1012. The unit is given both as two arguments and as one with an
// equals sign, so both spellings are covered.
INSTANTIATE_TEST_SUITE_P(
    Lookups, CliLookup,
    testing::Values(LookupCase{"window_defaults_10000_uF_400_V_find_nothing", {}, {}},
                    LookupCase{"cell_3000_F_2_7_V_finds_twenty_by_vipclass",
                               {"--unit", "F", "txt_C=3000", "txtV_c=2.7"},
                               {"1001", "1019", "1012", "1005", "1023", "1016", "1009",
                                "1002", "1020", "1013", "1006", "1024", "1017", "1010",
                                "1003", "1021", "1014", "1007", "1025", "1018"}},
                    LookupCase{"same_capacitance_in_uF_finds_other_rows",
                               {"--unit=uF", "txt_C=10000", "txtV_c=5.5"},
                               {"3101", "3102"}},
                    LookupCase{"module_mode_uses_the_module_totals",
                               {"--unit", "F", "--mode", "module", "txt_C=3000", "txtV_c=2.7",
                                "txtMc=100", "txtMv=2.7"},
                               {"2001"}}),
    [](const testing::TestParamInfo<LookupCase>& param) { return std::string(param.param.name); });

TEST(CliLookupTexts, ColumnsInListOrderWithTabsEscaped) {
    const SettingsFolder settings(g_server->settings(), g_server->password());
    const CliRun run = RunCli({"lookup", "--unit", "F", "txt_C=3000", "txtV_c=2.7"}, settings);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The header and the twenty parts of the 3000 F, 2.7 V case above.
    ASSERT_EQ(run.lines.size(), 21);
    EXPECT_EQ(run.lines[1],
              QStringLiteral("3000\t2.7\t超级电容KAM3000\t锦州凯美能源有限公司\t0.00029\t"
                             " 60x138 \t1001\t150\t1500\t65"));
    // Part 1019 lacks several values, its ESR among them, and N is printed in their place. The
    // columns therefore stay aligned.
    EXPECT_EQ(run.lines[2], QStringLiteral("3000\t2.7\tEDLC3000-2R7-02\tN\tN\tN\t1019\tN\tN\t65"));
    // 1005's size is a single tab.
    EXPECT_EQ(run.lines[4].split(u'\t').value(5), QStringLiteral("\\t"));
}

// Any password the server accepts serves, braces and all.
TEST(CliLookupTexts, PasswordWithBracesServesTheLookup) {
    const QString password = QStringLiteral("a};UID=sa;Ž乽}");
    // A server of its own, because the shared one has its password fixed when it starts.
    CatalogueTestServer server;
    ASSERT_TRUE(server.start({}, password)) << server.errorString().toStdString();
    const SettingsFolder settings(server.settings(), password);
    const CliRun run = RunCli({"lookup", "--unit", "F", "txt_C=3000", "txtV_c=2.7"}, settings);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.lines.size(), 21);
}

// The selection reads every approved part with a supplier in one query: from the server
// the same rows, and so the same CSV, as from the file the server itself serves.
TEST(CliSelect, TheServerGivesWhatItsOwnFileGives) {
    const QStringList select = {"select", "--power", "500", "--time",  "1",   "--bus",
                                "16",     "--to",    "8",   "--limit", "1000"};
    const SettingsFolder server(g_server->settings(), g_server->password());
    const CliRun fromServer = RunCli(select, server);
    ASSERT_EQ(fromServer.status, 0) << fromServer.err.toStdString();
    // 1001 to 1025 (one of them with a supplier without a name), 2001, 3001 to 3003, 3101,
    // 3102 and 4001; 1019 without an ESR and 4001 with an empty capacitance are skipped.
    const QStringList err = fromServer.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(err.isEmpty());
    EXPECT_EQ(err[0].toStdString(),
              QStringLiteral("capcalc-cli select: read 32 parts, skipped 2, met %1, printed %1")
                  .arg(fromServer.lines.size() - 1)
                  .toStdString());
    EXPECT_GT(fromServer.lines.size(), 1);

    const SettingsFolder file(g_server->settings(), {});
    {
        QSettings ini(file.path(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("CatalogueFile"),
                     g_server->folder().filePath(QStringLiteral("catalogue.db")));
        ini.setValue(QStringLiteral("CatalogueSource"), QStringLiteral("file"));
    }
    const CliRun fromFile = RunCli(select, file);
    ASSERT_EQ(fromFile.status, 0) << fromFile.err.toStdString();
    EXPECT_EQ(fromFile.lines.join(u'\n').toStdString(), fromServer.lines.join(u'\n').toStdString());
    EXPECT_EQ(fromFile.err.toStdString(), fromServer.err.toStdString());
}

TEST(CliSelect, NamesTheFileThatAnsweredForAnUnreachableServer) {
    CatalogueSettings unreachable = g_server->settings();
    unreachable.port = ClosedPort();
    const SettingsFolder settings(unreachable, g_server->password());
    {
        QSettings ini(settings.path(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("CatalogueFile"),
                     g_server->folder().filePath(QStringLiteral("catalogue.db")));
        ini.setValue(QStringLiteral("CatalogueSource"), QStringLiteral("server-then-file"));
    }
    const CliRun run =
        RunCli({"select", "--current", "10", "--time", "1", "--bus", "5", "--to", "2"}, settings);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The note of the file, the counts, and the parts whose size gives no volume.
    const QStringList err = run.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(err.size(), 3) << run.err.toStdString();
    EXPECT_TRUE(err[0].contains(QStringLiteral("catalogue.db"))) << run.err.toStdString();
    EXPECT_TRUE(err[1].startsWith(QStringLiteral("capcalc-cli select: read 32 parts")))
        << run.err.toStdString();
}

TEST(CliLookupFailures, LoginRefusedIsTheWindowsMessageOnStderr) {
    CatalogueTestServer refusing;
    // A separate server started to refuse logins, so the shared one keeps accepting them.
    ASSERT_TRUE(refusing.start({"--refuse-login"})) << refusing.errorString().toStdString();
    const SettingsFolder settings(refusing.settings(), refusing.password());
    const CliRun run = RunCli({"lookup", "--unit", "F", "txt_C=3000", "txtV_c=2.7"}, settings);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.lines.isEmpty());
    // Compared whole, so no driver text may be added around the message. It is the Chinese wording
    // because the settings file has no Language key.
    EXPECT_EQ(run.err, QStringLiteral("电容数据库服务器拒绝登录，请检查登录名和密码。\n"));
    EXPECT_FALSE(run.err.contains(refusing.password()));
}

TEST(CliLookupFailures, PasswordInAnOpenSettingsFileIsIgnored) {
    // Mode 0644 with the right password inside. The login would work if the password were used, so
    // the failure shows that the permissions alone decide, and the message must give the command
    // that mends them.
    const SettingsFolder settings(g_server->settings(), g_server->password(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const CliRun run = RunCli({"lookup"}, settings);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.lines.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("chmod 600 ") + settings.path()))
        << run.err.toStdString();
}

// Each case changes one key of a good file; the lookup stops before it connects.
TEST(CliLookupFailures, BadSettingIsNamedWithTheFile) {
    struct Case {
        const char* key;
        const char* value; // nullptr removes the key
    };
    // An empty value and a missing key are separate cases: CatalogueServer is present but empty,
    // while CatalogueUser is removed.
    const Case cases[] = {{"CataloguePort", "abc"},
                          {"CatalogueServer", ""},
                          {"CatalogueUser", nullptr},
                          {"CatalogueEncrypt", "yes"},
                          {"CatalogueQueryTimeout", "-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Made anew in each round, so one case's bad key can't be the reason the next one fails.
        const SettingsFolder settings(g_server->settings(), g_server->password());
        {
            // The block ends before the program starts, since the change reaches the disk when the
            // QSettings object is destroyed.
            QSettings ini(settings.path(), QSettings::IniFormat);
            if (c.value) {
                ini.setValue(QLatin1String(c.key), QString::fromUtf8(c.value));
            } else {
                ini.remove(QLatin1String(c.key));
            }
        }
        const CliRun run = RunCli({"lookup"}, settings);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.lines.isEmpty());
        EXPECT_TRUE(run.err.contains(settings.path())) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.key))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(g_server->password()));
    }
}

// The messages speak the window's language: the user's choice beside the settings file,
// else the settings file's own default.
TEST(CliLookupFailures, MessagesFollowTheChosenLanguage) {
    struct Case {
        const char* name;
        const char* settingsLanguage;    // nullptr: no Language key
        const char* preferencesLanguage; // nullptr: no preferences file
        const char* expected;
    };
    // The empty server name set below makes each run fail, and the first words of the message show
    // the language. In the third case the settings file says en and the preferences say zh, and
    // the message is Chinese, so the preferences win.
    const Case cases[] = {
        {"built in", nullptr, nullptr, "设置文件 "},
        {"administrator's default", "en", nullptr, "CatalogueServer in the settings file "},
        {"user's choice", "en", "zh", "设置文件 "},
        {"user chose English", nullptr, "en", "CatalogueServer in the settings file "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsFolder settings(g_server->settings(), g_server->password());
        {
            QSettings ini(settings.path(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("CatalogueServer"), QString());
            if (c.settingsLanguage) {
                ini.setValue(QStringLiteral("Language"), QString::fromUtf8(c.settingsLanguage));
            }
        }
        if (c.preferencesLanguage) {
            // The temporary object is destroyed at the end of this statement, which writes
            // preferences.ini before the run.
            QSettings(settings.configHome() + QStringLiteral("/capcalc/preferences.ini"),
                      QSettings::IniFormat)
                .setValue(QStringLiteral("Language"), QString::fromUtf8(c.preferencesLanguage));
        }
        const CliRun run = RunCli({"lookup"}, settings);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.expected))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(settings.path())) << run.err.toStdString();
    }
}

// A value that would end its braces early is refused, naming the setting, before the
// driver manager could load the library it names; the login name and password, which go
// outside any string, reach the server as a login it refuses, and load nothing either.
TEST(CliLookupFailures, ValueTheDriverCannotCarryIsRefusedByName) {
    const char* const keys[] = {"CatalogueServer", "CatalogueUser", "CatalogueDatabase",
                                "CatalogueDriver", "CataloguePassword"};
    // Each key is tried with each value, and each pair gets its own marker and settings folder, so
    // the trace above a failure names the one pair that caused it.
    for (const char* key : keys) {
        for (const QString& value : HostileValues()) {
            SCOPED_TRACE(std::string(key) + " = " + value.toStdString());
            const MarkerFile marker;
            const SettingsFolder settings(g_server->settings(), g_server->password());
            const bool driver = qstrcmp(key, "CatalogueDriver") == 0;
            {
                QSettings ini(settings.path(), QSettings::IniFormat);
                // The driver keeps a real name in front, so the value starts out as a usable
                // driver and the hostile part follows it. Other keys are replaced as a whole.
                ini.setValue(QLatin1String(key), driver ? "FreeTDS" + value : value);
            }
            const CliRun run =
                RunCli({"lookup", "--unit", "F", "txt_C=3000", "txtV_c=2.7"}, settings);
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(run.lines.isEmpty());
            // Checked after the program has ended, so a library loaded at any moment of the run
            // would have been noticed.
            EXPECT_FALSE(marker.libraryWasLoaded());
            const bool password = qstrcmp(key, "CataloguePassword") == 0;
            // These two must get as far as the server and come back as an ordinary refused login.
            // The others must be stopped earlier, with the key named in the message.
            if (password || qstrcmp(key, "CatalogueUser") == 0) {
                EXPECT_EQ(run.err,
                          QStringLiteral("电容数据库服务器拒绝登录，请检查登录名和密码。\n"));
            } else {
                EXPECT_TRUE(run.err.contains(QLatin1String(key))) << run.err.toStdString();
            }
            EXPECT_FALSE(run.err.contains(g_server->password()));
            // A value of a single character could turn up in a message by chance, so only longer
            // ones are searched for.
            if (password && value.size() > 1) {
                EXPECT_FALSE(run.err.contains(value)) << run.err.toStdString();
            }
        }
    }
}

// The server never falls silent for long, so only a deadline on the clock ends the lookup;
// the program ends under a thread still at the server and leaves no private folder behind.
TEST(CliLookupFailures, TricklingServerEndsInTheTimeoutMessage) {
    for (const QStringList& phase : TricklingPhases()) {
        SCOPED_TRACE(phase.join(u' ').toStdString());
        CatalogueTestServer trickling;
        ASSERT_TRUE(trickling.start(phase)) << trickling.errorString().toStdString();
        const SettingsFolder settings(trickling.settings(), trickling.password());
        {
            QSettings ini(settings.path(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("CatalogueLoginTimeout"), 2);
            ini.setValue(QStringLiteral("CatalogueQueryTimeout"), 2);
        }
        QElapsedTimer clock;
        clock.start();
        const CliRun run = RunCli({"lookup", "--unit", "F", "txt_C=3000", "txtV_c=2.7"}, settings);
        // The trickling phase's 2 s, the cancel's grace and the program's start, with room
        // for a loaded machine; the server would go on for minutes.
        EXPECT_LT(clock.elapsed(), 2000 + 500 + 2500);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.lines.isEmpty());
        EXPECT_EQ(run.err, QStringLiteral("电容数据库服务器响应超时，请稍后再试。\n"));
        EXPECT_EQ(settings.leftInTemporaryFolder().join(u' ').toStdString(), "");
    }
}

#ifdef Q_OS_UNIX
// Whether the run has written its data source into its private folder, and so is at the server.
bool AtTheServer(const SettingsFolder& settings) {
    const QDir temporary(settings.temporaryFolder());
    for (const QString& folder :
         temporary.entryList({QStringLiteral("capcalc-freetds-*")}, QDir::Dirs)) {
        if (QFile::exists(temporary.filePath(folder + QStringLiteral("/odbc.ini")))) {
            return true;
        }
    }
    return false;
}

// A lookup or a copy ended by SIGINT, SIGTERM or SIGHUP while it waits at a server that
// trickles its login takes its private folder (freetds.conf, odbc.ini) with it, and ends as
// the signal ends a program.
TEST(CliLookupFailures, InterruptedLookupOrSyncLeavesNoPrivateFolder) {
    CatalogueTestServer trickling;
    ASSERT_TRUE(trickling.start({"--trickle-ms", "200", "--trickle", "login"}))
        << trickling.errorString().toStdString();
    const QList<QStringList> commands = {{"lookup", "--unit", "F", "txt_C=3000", "txtV_c=2.7"},
                                         {"catalogue", "sync", "--out", "copy.sqlite"}};
    for (const QStringList& command : commands) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE((command.first() + u' ' + QString::number(signal)).toStdString());
            const SettingsFolder settings(trickling.settings(), trickling.password());
            {
                QSettings ini(settings.path(), QSettings::IniFormat);
                ini.setValue(QStringLiteral("CatalogueLoginTimeout"), 60);
            }
            QProcess cli;
            cli.setProcessEnvironment(CliEnvironment(settings));
            cli.setWorkingDirectory(settings.configHome());
            cli.start(QStringLiteral(CAPCALC_CLI_PROGRAM), command);
            ASSERT_TRUE(cli.waitForStarted());
            QElapsedTimer clock;
            clock.start();
            while (!AtTheServer(settings) && clock.elapsed() < 20'000 &&
                   cli.state() == QProcess::Running) {
                cli.waitForFinished(20);
            }
            ASSERT_TRUE(AtTheServer(settings)) << cli.readAllStandardError().toStdString();
            cli.waitForFinished(300); // well into the login, which takes minutes
            ASSERT_EQ(cli.state(), QProcess::Running);
            ASSERT_EQ(::kill(pid_t(cli.processId()), signal), 0);
            ASSERT_TRUE(cli.waitForFinished(10'000));
            EXPECT_EQ(cli.exitStatus(), QProcess::CrashExit);
            EXPECT_EQ(settings.leftInTemporaryFolder().join(u' ').toStdString(), "");
        }
    }
}

// Started with SIGHUP ignored (as nohup starts a program), a copy goes on through a hang-up;
// SIGTERM still ends it and takes its private folder along.
TEST(CliLookupFailures, HangUpIgnoredAtStartStaysIgnored) {
    CatalogueTestServer trickling;
    ASSERT_TRUE(trickling.start({"--trickle-ms", "200", "--trickle", "login"}))
        << trickling.errorString().toStdString();
    const SettingsFolder settings(trickling.settings(), trickling.password());
    {
        QSettings ini(settings.path(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("CatalogueLoginTimeout"), 60);
    }
    QProcess cli;
    cli.setProcessEnvironment(CliEnvironment(settings));
    cli.setWorkingDirectory(settings.configHome());
    cli.setChildProcessModifier([] { std::signal(SIGHUP, SIG_IGN); });
    cli.start(QStringLiteral(CAPCALC_CLI_PROGRAM), {"catalogue", "sync", "--out", "copy.sqlite"});
    ASSERT_TRUE(cli.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    while (!AtTheServer(settings) && clock.elapsed() < 20'000 && cli.state() == QProcess::Running) {
        cli.waitForFinished(20);
    }
    ASSERT_TRUE(AtTheServer(settings)) << cli.readAllStandardError().toStdString();
    ASSERT_EQ(::kill(pid_t(cli.processId()), SIGHUP), 0);
    cli.waitForFinished(500);
    // A pid of 0 would signal the test's own process group.
    ASSERT_EQ(cli.state(), QProcess::Running);
    ASSERT_EQ(::kill(pid_t(cli.processId()), SIGTERM), 0);
    ASSERT_TRUE(cli.waitForFinished(10'000));
    EXPECT_EQ(cli.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(settings.leftInTemporaryFolder().join(u' ').toStdString(), "");
}
#endif

// With a CA file, FreeTDS is given one bundle of CAs in the private folder: a temporary
// folder whose path cannot stand on its line of freetds.conf fails the lookup before any
// connection, with a message that names the setting and what to change.
TEST(CliLookupFailures, TemporaryFolderThatFreeTdsCannotBeToldOfIsNamed) {
    const SettingsFolder settings(g_server->settings(), g_server->password());
    const QString caFile = QFileInfo(settings.path()).absolutePath() + QStringLiteral("/ca.pem");
    {
        QFile pem(caFile);
        ASSERT_TRUE(pem.open(QIODevice::WriteOnly));
        pem.write("-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n");
        QSettings ini(settings.path(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("CatalogueCAFile"), caFile);
    }
    const QString longPath = settings.temporaryFolder() + u'/' + QString(200, u'd');
    for (const QString& temporary :
         {settings.temporaryFolder() + QStringLiteral("/a#b"), longPath}) {
        SCOPED_TRACE(temporary.toStdString());
        ASSERT_TRUE(QDir().mkpath(temporary));
        const qsizetype sessions = g_server->requestsBySession().size();
        const CliRun run = RunCli({"lookup"}, settings, false, {}, {}, temporary);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(QLatin1String("CatalogueCAFile"))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("TMPDIR"))) << run.err.toStdString();
        EXPECT_EQ(g_server->requestsBySession().size(), sessions);
    }
}

// The settings path holds what is not a regular file: the lookup names the file and ends
// at once, without opening it. A byte-order mark before good lines changes nothing.
TEST(CliLookupSettingsFile, OnlyARegularFileIsRead) {
    struct Case {
        const char* name;
        // Turns the good file into the case's object and returns whether that worked. The lambdas
        // capture nothing, which is what lets them convert to a plain function pointer.
        bool (*replace)(const QString& path); // the good file's path
        const char* words;                    // nullptr: the lookup succeeds
    };
    const Case cases[] = {
        {"byte-order mark",
         [](const QString& path) {
             QFile file(path);
             if (!file.open(QIODevice::ReadOnly)) {
                 return false;
             }
             const QByteArray lines = file.readAll();
             file.close();
             // The mark is three bytes long, so a complete write returns the old size plus 3; a
             // short write makes the set-up fail instead of testing half a file.
             return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write("\xEF\xBB\xBF" + lines) == lines.size() + 3;
         },
         nullptr},
        {"dangling link",
         [](const QString& path) {
             // The file is removed first because QFile::link doesn't replace an existing one. The
             // link's target is never created, so the path exists as a link but leads nowhere.
             return QFile::remove(path) && QFile::link(path + QStringLiteral(".gone"), path);
         },
         "不存在"},
        {"link loop",
         [](const QString& path) {
             const QString other = path + QStringLiteral(".loop");
             // Two links that point at each other: path leads to the .loop name, and that leads
             // back to path.
             return QFile::remove(path) && QFile::link(other, path) && QFile::link(path, other);
         },
         "循环"},
        {"directory", [](const QString& path) { return QFile::remove(path) && QDir().mkdir(path); },
         "文件夹"},
#ifdef Q_OS_UNIX
        {"FIFO",
         [](const QString& path) {
             // Opening a FIFO for reading normally blocks until someone opens it for writing, and
             // nobody does here. A program that opened it would hang until RunCli gave up, and the
             // status would be -1 instead of 1.
             return QFile::remove(path) && mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         },
         "不是普通文件"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsFolder settings(g_server->settings(), g_server->password());
        // A failed replacement would leave the good file in place and test nothing, so it ends the
        // test.
        ASSERT_TRUE(c.replace(settings.path()));
        const CliRun run = RunCli({"lookup", "--unit", "F", "txt_C=3000", "txtV_c=2.7"}, settings);
        // Only the byte-order mark case has no words: there the lookup must give its full result,
        // the header and twenty parts.
        if (!c.words) {
            EXPECT_EQ(run.status, 0) << run.err.toStdString();
            EXPECT_EQ(run.lines.size(), 21);
            continue;
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.lines.isEmpty());
        EXPECT_TRUE(run.err.contains(settings.path())) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.words))) << run.err.toStdString();
    }
}

TEST(CliLookupOutput, FullDeviceIsAFailureWithAMessage) {
    // Writes to this device fail as if the disk were full. Not every system has it, so the test is
    // skipped where it is absent.
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full";
    }
    const SettingsFolder settings(g_server->settings(), g_server->password());
    const CliRun run = RunCli({"lookup", "--unit", "F", "txt_C=3000", "txtV_c=2.7"}, settings,
                              false, {}, QStringLiteral("/dev/full"));
    // Standard output goes to the device, so the rows can't be looked at. What counts is that the
    // failed write turns a lookup that would otherwise succeed into status 1.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("cannot write standard output")))
        << run.err.toStdString();
}

// A NUL is not a "}": each message says what is wrong, and with which setting.
TEST(CliLookupFailures, UncarriableValueIsNamedWithWhatIsWrong) {
    struct Case {
        const char* key;
        QString value;
        const char* words;
    };
    const Case cases[] = {
        {"CatalogueUser", QStringLiteral("read") + QChar(u'\0') + QStringLiteral("er"), "NUL"},
        {"CataloguePassword", QStringLiteral("Pass") + QChar(u'\0') + QStringLiteral("word"),
         "NUL"},
        // A server name with a "}" is no host name: the settings reader refuses it first.
        {"CatalogueDriver", QStringLiteral("FreeTDS};DRIVER={/nonexistent/lib.so"), "“}”"},
        {"CatalogueDatabase", QStringLiteral("x};DRIVER={/nonexistent/lib.so"), "“}”"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const SettingsFolder settings(g_server->settings(), g_server->password());
        {
            QSettings ini(settings.path(), QSettings::IniFormat);
            ini.setValue(QLatin1String(c.key), c.value);
        }
        const CliRun run = RunCli({"lookup"}, settings);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.lines.isEmpty());
        EXPECT_TRUE(run.err.contains(QLatin1String(c.key))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.words))) << run.err.toStdString();
        if (qstrcmp(c.words, "NUL") == 0) {
            EXPECT_FALSE(run.err.contains(QStringLiteral("“}”"))) << run.err.toStdString();
        }
        EXPECT_FALSE(run.err.contains(c.value));
        EXPECT_FALSE(run.err.contains(QLatin1String("DRIVER")));
    }
}

TEST(CliLookupFailures, UnknownUnitIsBadInput) {
    const SettingsFolder settings(g_server->settings(), g_server->password());
    const CliRun run = RunCli({"lookup", "--unit", "mF"}, settings);
    // Bad arguments give 2, while failures of the settings, the server or the output give 1, so a
    // script can tell them apart.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String("unknown unit"))) << run.err.toStdString();
}

TEST(CliSetPassword, WithoutAKeyringItSaysHowToUseTheSettingsFile) {
    const SettingsFolder settings(g_server->settings(), {});
    // The password arrives on standard input as one line. With no keyring to store it, the command
    // must fail, point to the settings file and not repeat the password.
    const CliRun run = RunCli({"set-password"}, settings, false, "secret\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("chmod 600 ") + settings.path()))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QLatin1String("secret")));
}

// Runs under with-keyring.sh: a private session bus with an unlocked, empty keyring.
TEST(CliSetPasswordWithKeyring, StoredPasswordServesTheLookup) {
    if (qEnvironmentVariableIsEmpty("CAPCALC_TEST_KEYRING")) {
        GTEST_SKIP() << "needs a keyring service; ctest runs this under with-keyring.sh";
    }
    const SettingsFolder settings(g_server->settings(), {}); // no password in the file
    const CliRun stored =
        RunCli({"set-password"}, settings, true, g_server->password().toUtf8() + "\n");
    // Asserted, since a lookup without a stored password would fail for a reason that has nothing
    // to do with the lookup.
    ASSERT_EQ(stored.status, 0) << stored.err.toStdString();

    // The settings file holds no password, so a successful login means that the one stored by the
    // run before was used. Both runs pass true to keep the session bus in their environment.
    const CliRun run =
        RunCli({"lookup", "--unit", "F", "txt_C=3000", "txtV_c=2.7"}, settings, true);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.lines.size(), 21);
}

} // namespace

// A main of its own is needed to have the server running before the first test and to keep it
// alive until the last one has ended.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes GoogleTest's own options out of argv and expands the parameterised tests. Tests run
    // only in RUN_ALL_TESTS, after g_server has been set.
    testing::InitGoogleTest(&argc, argv);
    CatalogueTestServer server;
    if (!server.start()) {
        std::fprintf(stderr, "cannot start the TDS test server: %s\n",
                     qPrintable(server.errorString()));
        // Without the server g_server would stay null and the tests that use it would crash, so
        // the program ends here with a plain reason.
        return 1;
    }
    g_server = &server;
    return RUN_ALL_TESTS();
}
