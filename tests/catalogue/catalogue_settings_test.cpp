// The catalogue's settings as the program reads them: each value checked as it is
// loaded; a bad one keeps its built-in value and is listed as a problem under its key.

#include "bracketing_translator.h"

#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cap;
#endif

namespace {

// The three bytes of the UTF-8 byte-order mark. Rows put it in front of good content to show that
// the first line, be it a section or a key, is still recognised after it.
const QByteArray kByteOrderMark = "\xEF\xBB\xBF";
// Without a section line, so that a row can put the byte-order mark straight before the first key;
// rows that want "[General]" add it in front. Port 1433 differs from the built-in 9999, which lets
// a test tell a file that was read from one that was not.
const QByteArray kGoodLines = "AppTitle=超级电容计算器\nCataloguePort=1433\n";

// What stands at the settings path; the "link" shapes point at a file, a folder or a
// FIFO of the shape's name beside it.
enum class Shape { File, Fifo, Directory, LinkToFile, LinkToFifo, DanglingLink, LinkLoop };

#ifdef Q_OS_UNIX
// Only the owner may read and write the FIFO. The call fails when something already stands at the
// path, so the callers use a fresh temporary folder.
bool MakeFifo(const QString& path) {
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A reader blocked in open() of the FIFO goes on once a writer opens it.
void ReleaseFifoReader(const QString& path) {
    // O_NONBLOCK keeps this side from waiting in its turn: with no reader at the FIFO the open
    // fails at once and fd is -1. With a reader waiting, both opens succeed, and the close that
    // follows gives the reader an end of file. The open follows links, so the path of a link to a
    // FIFO works as well.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
    }
}
#endif

// Replaces what the file held. The file is closed when the function returns, which flushes the
// bytes, so a load started afterwards finds them on disk.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(bytes);
    return true;
}

// Makes the shape at path and, for the link shapes, its target beside it. The bytes matter to File
// and LinkToFile only; the other shapes ignore them. False means the shape could not be made, and
// the tests check this before they load anything.
bool MakeShape(Shape shape, const QString& path, const QByteArray& bytes) {
    const QString target = path + QStringLiteral(".target");
    switch (shape) {
    case Shape::File:
        return WriteFile(path, bytes);
    case Shape::Directory:
        return QDir().mkpath(path);
    case Shape::LinkToFile:
        return WriteFile(target, bytes) && QFile::link(target, path);
    // The target is never created, so the link exists while the file it names does not.
    case Shape::DanglingLink:
        return QFile::link(target, path);
    // Two links that name each other: path leads to path.target and that leads back to path, so
    // following them never reaches a file.
    case Shape::LinkLoop:
        return QFile::link(target, path) && QFile::link(path, target);
#ifdef Q_OS_UNIX
    case Shape::Fifo:
        return MakeFifo(path);
    case Shape::LinkToFifo:
        return MakeFifo(target) && QFile::link(target, path);
#else
    // No FIFO can be made here, so asking for one counts as a failure. The rows of fileShapes that
    // use one are compiled on Unix only.
    case Shape::Fifo:
    case Shape::LinkToFifo:
        return false;
#endif
    }
    return false;
}

// LoadSettings on another thread, so that one blocked in open() fails the test instead
// of hanging it.
std::optional<AppSettings> LoadWithin(const QString& path, std::chrono::seconds limit) {
    // A packaged task rather than std::async, whose future would wait in its destructor for the
    // thread to end. The path is copied into the task, so the thread does not depend on the
    // caller's reference.
    std::packaged_task<AppSettings()> task([path] { return LoadSettings(path); });
    // Taken before the task is moved into the thread, as the moved-from task has no result left to
    // hand out.
    std::future<AppSettings> loaded = task.get_future();
    std::thread reader(std::move(task));
    const bool done = loaded.wait_for(limit) == std::future_status::ready;
#ifdef Q_OS_UNIX
    // Past the limit the load may be blocked in opening a FIFO. Opening the other end lets it go
    // on, so that the join below can return.
    if (!done) {
        ReleaseFifoReader(path);
    }
#endif
    // Needed on both ways out: destroying a thread that was not joined ends the whole program.
    reader.join();
    // Decided by the wait, not by the state after the join: a load that ended only because its
    // FIFO was released still counts as one that did not end in time.
    if (!done) {
        return std::nullopt;
    }
    return loaded.get();
}

} // namespace

// Lets Qt Test keep a Shape in a data column and fetch it again. It has to stand outside any
// namespace and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(Shape)

class TestCatalogueSettings : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: values_data fills a table and values then runs once for
    // each of its rows. A data slot renamed without its test is no longer used to feed it. Slots
    // without such a partner run once.
    void values_data();
    void values();
    void builtInValues();
    void windowTextWithAnUnquotedComma();
    void fileShapes_data();
    void fileShapes();
    void reasonQuotesTheValueShortly_data();
    void reasonQuotesTheValueShortly();
    void reasonInTheLanguageShown_data();
    void reasonInTheLanguageShown();
    void caFileMustBeASmallRegularFile_data();
    void caFileMustBeASmallRegularFile();
};

// Each row is one line of the settings file, the field it should reach, the value expected there
// and the key expected among the problems. For a refused value the expected one is the built-in
// default, so these rows and builtInValues must change together.
void TestCatalogueSettings::values_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("problem"); // the key listed as a problem, or empty

    QTest::newRow("port") << QByteArray("CataloguePort=1433") << "port" << QVariant(1433) << "";
    QTest::newRow("port 0 is no port")
        << QByteArray("CataloguePort=0") << "port" << QVariant(9999) << "CataloguePort";
    QTest::newRow("port above 65535")
        << QByteArray("CataloguePort=70000") << "port" << QVariant(9999) << "CataloguePort";
    QTest::newRow("port not a number")
        << QByteArray("CataloguePort=abc") << "port" << QVariant(9999) << "CataloguePort";
    QTest::newRow("encryption required")
        << QByteArray("CatalogueEncrypt=require") << "encrypt" << QVariant("require") << "";
    // The quotes keep the leading space, which the INI reader would otherwise drop. The word is
    // thus accepted only if the loader itself trims it and ignores case: " OFF" becomes off.
    QTest::newRow("encryption off, in capitals with a space")
        << QByteArray("CatalogueEncrypt=\" OFF\"") << "encrypt" << QVariant("off") << "";
    QTest::newRow("unknown encryption word") << QByteArray("CatalogueEncrypt=yes") << "encrypt"
                                             << QVariant("request") << "CatalogueEncrypt";
    QTest::newRow("login timeout")
        << QByteArray("CatalogueLoginTimeout=3") << "login" << QVariant(3) << "";
    QTest::newRow("login timeout 0 would wait for ever")
        << QByteArray("CatalogueLoginTimeout=0") << "login" << QVariant(10)
        << "CatalogueLoginTimeout";
    QTest::newRow("negative query timeout") << QByteArray("CatalogueQueryTimeout=-5") << "query"
                                            << QVariant(15) << "CatalogueQueryTimeout";
    QTest::newRow("idle time") << QByteArray("CatalogueIdleSeconds=60") << "idle" << QVariant(60)
                               << "";
    // Unlike the login timeout, 0 is a valid value here. The limit lies just below it: -1 is
    // refused and leaves 300.
    QTest::newRow("idle time 0 keeps no connection")
        << QByteArray("CatalogueIdleSeconds=0") << "idle" << QVariant(0) << "";
    QTest::newRow("negative idle time") << QByteArray("CatalogueIdleSeconds=-1") << "idle"
                                        << QVariant(300) << "CatalogueIdleSeconds";
    QTest::newRow("a company's CA file") << QByteArray("CatalogueCAFile=/etc/company/ca.pem")
                                         << "cafile" << QVariant("/etc/company/ca.pem") << "";
    // The value equals the built-in one, so only the list of problems tells that a key written
    // with nothing after it is refused, while a key left out is not.
    QTest::newRow("empty CA file")
        << QByteArray("CatalogueCAFile=") << "cafile" << QVariant("") << "CatalogueCAFile";
    QTest::newRow("any certificate trusted, in capitals")
        << QByteArray("CatalogueTrustServerCertificate=TRUE") << "trust" << QVariant(true) << "";
    QTest::newRow("trust word unknown")
        << QByteArray("CatalogueTrustServerCertificate=yes") << "trust" << QVariant(false)
        << "CatalogueTrustServerCertificate";
    // Without the quotes the INI reader would take the semicolon as the start of a comment and cut
    // the password to "a".
    QTest::newRow("password with ; quoted")
        << QByteArray("CataloguePassword=\"a;b=c\"") << "password" << QVariant("a;b=c") << "";
    QTest::newRow("password with , quoted")
        << QByteArray("CataloguePassword=\"a, b\"") << "password" << QVariant("a, b") << "";
    const QByteArray label63(63, 'a');
    // The longest name allowed: 63 + 1 + 63 + 1 + 63 + 1 + 61 = 253 characters, with no label
    // above 63.
    const QByteArray longest = label63 + '.' + label63 + '.' + label63 + '.' + QByteArray(61, 'b');
    QTest::newRow("host name") << QByteArray("CatalogueServer=db-1.example.com") << "server"
                               << QVariant("db-1.example.com") << "";
    QTest::newRow("host name with the root's dot and an underscore")
        << QByteArray("CatalogueServer=db_1.example.com.") << "server"
        << QVariant("db_1.example.com.") << "";
    QTest::newRow("host name of 253 characters")
        << "CatalogueServer=" + longest << "server" << QVariant(QString::fromLatin1(longest)) << "";
    QTest::newRow("IPv4 address") << QByteArray("CatalogueServer=10.0.0.5") << "server"
                                  << QVariant("10.0.0.5") << "";
    QTest::newRow("IPv6 address") << QByteArray("CatalogueServer=\"fe80::1:2\"") << "server"
                                  << QVariant("fe80::1:2") << "";
    QTest::newRow("IPv6 address ending in IPv4")
        << QByteArray("CatalogueServer=\"::ffff:10.0.0.5\"") << "server"
        << QVariant("::ffff:10.0.0.5") << "";
    QTest::newRow("IPv6 address of eight groups")
        << QByteArray("CatalogueServer=\"2001:db8:0:0:0:0:2:1\"") << "server"
        << QVariant("2001:db8:0:0:0:0:2:1") << "";
    // Values refused as a server. The first adds one character to the longest name: the last label
    // grows from 61 to 62, still within its limit, so only the total of 254 can be the reason. A
    // doubled backslash stands for one in the file, so "\\n" reaches the loader as an escape that
    // the INI reader turns into a real line break.
    const QList<QPair<const char*, QByteArray>> notHostNames = {
        {"host name of 254 characters", longest + 'c'},
        {"label of 64 characters", QByteArray(64, 'a') + ".example.com"},
        {"label starting with a hyphen", "-db.example.com"},
        {"empty label", "db..example.com"},
        {"equals sign and a second key", "db.example.com=10.6.6.6"},
        {"line break written as an escape", "db.example.com\\nhost=10.6.6.6"},
        {"comment sign", "\"db.example.com;x\""},
        {"section of its own", "\"[x]\""},
        {"Chinese host name", "数据库.example.cn"},
        {"IPv6 address with two gaps", "\"1::2::3\""},
        {"IPv6 group of five digits", "\"fe80::12345\""},
        {"IPv6 address of nine groups", "\"1:2:3:4:5:6:7:8:9\""},
        // FreeTDS reads 255 bytes at a time, and a comment sign ends each value.
        {"247 characters, then host= and port= lines and a section",
         "\"" + QByteArray(247, 'a') + QByteArray("host=10.6.6.6;").leftJustified(255, 'x') +
             QByteArray("port=1433;").leftJustified(255, 'x') + "[x]\""},
    };
    // Nothing of a refused name is kept: the server stays empty, as built in, instead of being cut
    // down to a part that would pass.
    for (const auto& [name, value] : notHostNames) {
        QTest::newRow(name) << "CatalogueServer=" + value << "server" << QVariant(QString())
                            << "CatalogueServer";
    }
    QTest::newRow("database of 128 characters") << "CatalogueDatabase=" + QByteArray(128, 'd')
                                                << "database" << QVariant(QString(128, u'd')) << "";
    // One character over the limit gives the built-in name back, not the first 128 characters,
    // which would name another database.
    QTest::newRow("database of 129 characters")
        << "CatalogueDatabase=" + QByteArray(129, 'd') << "database" << QVariant("filedown")
        << "CatalogueDatabase";
    QTest::newRow("database of 988 characters and a dump file")
        << "CatalogueDatabase=" + QByteArray(988, 'd') + "DumpFile=/tmp/capcalc-dump"
        << "database" << QVariant("filedown") << "CatalogueDatabase";
    QTest::newRow("database with a line break and a dump file")
        << QByteArray("CatalogueDatabase=filedown\\nDumpFile=/tmp/capcalc-dump") << "database"
        << QVariant("filedown") << "CatalogueDatabase";
    // Read unquoted, "a, b" would come back as a list without its space.
    QTest::newRow("password with an unquoted ,")
        << QByteArray("CataloguePassword=a, b") << "password" << QVariant("")
        << "CataloguePassword";
}

void TestCatalogueSettings::values() {
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    QFETCH(QString, problem);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("capcalc.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\n" + line + "\n");
    file.close();

    const CatalogueSettings c = LoadSettings(path).catalogue;
    // Picks the field that the row names. A key not listed here falls through to the password, so
    // a new key needs its own branch. Encryption is compared as its word, which lets a row say
    // "require" instead of an enum value.
    const QVariant actual = key == QLatin1String("port")       ? QVariant(c.port)
                            : key == QLatin1String("encrypt")  ? QVariant(WordOf(c.encrypt))
                            : key == QLatin1String("login")    ? QVariant(c.loginTimeoutSeconds)
                            : key == QLatin1String("query")    ? QVariant(c.queryTimeoutSeconds)
                            : key == QLatin1String("idle")     ? QVariant(c.idleSeconds)
                            : key == QLatin1String("cafile")   ? QVariant(c.caFile)
                            : key == QLatin1String("trust")    ? QVariant(c.trustServerCertificate)
                            : key == QLatin1String("server")   ? QVariant(c.server)
                            : key == QLatin1String("database") ? QVariant(c.database)
                                                               : QVariant(c.password);
    QCOMPARE(actual, expected);
    QCOMPARE(c.settingsFile, path);
    QStringList listed;
    for (const SettingProblem& p : c.problems) {
        listed << p.setting;
    }
    // The whole list is compared, so a second problem or the same one reported twice fails the
    // row, as does any problem in a row that expects none.
    QCOMPARE(listed, problem.isEmpty() ? QStringList{} : QStringList{problem});
}

void TestCatalogueSettings::builtInValues() {
    // With no file at this path, what comes back is the built-in values alone.
    const CatalogueSettings c = LoadSettings(QStringLiteral("/nonexistent/capcalc.ini")).catalogue;
#ifdef Q_OS_WIN
    QCOMPARE(c.driver, QStringLiteral("ODBC Driver 18 for SQL Server"));
#else
    QCOMPARE(c.driver, QStringLiteral("FreeTDS"));
#endif
    QCOMPARE(c.server, QString());
    QCOMPARE(c.port, 9999);
    QCOMPARE(c.database, QStringLiteral("filedown"));
    QCOMPARE(c.user, QString());
    QCOMPARE(c.password, QString());
    QCOMPARE(c.encrypt, CatalogueEncrypt::Request);
    QCOMPARE(c.loginTimeoutSeconds, 10);
    QCOMPARE(c.queryTimeoutSeconds, 15);
    QCOMPARE(c.idleSeconds, 300);
    QCOMPARE(c.caFile, QString());
    QCOMPARE(c.trustServerCertificate, false);
    QVERIFY(c.problems.isEmpty()); // a missing file is no problem of its own
}

// The window's own texts are never refused; a comma in them must not empty them.
void TestCatalogueSettings::windowTextWithAnUnquotedComma() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("capcalc.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The INI reader splits an unquoted value at the comma into a list of two, and such a list
    // turned into a string is empty. The loader has to put the parts together again. For a
    // password the same comma is refused instead, as the values rows show.
    file.write("[General]\nAppTitle=超级电容计算器,第二版\n");
    file.close();

    QCOMPARE(LoadSettings(path).AppTitle, QStringLiteral("超级电容计算器,第二版"));
}

// Only a regular file (after links) is read. Anything else is a problem of the file with
// its own words, found before the file is opened: opening a FIFO would wait for a writer.
void TestCatalogueSettings::fileShapes_data() {
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem"); // words of the file's problem, or empty
    QTest::addColumn<QString>("title");

    const QString title = QStringLiteral("超级电容计算器");
    const QByteArray good = "[General]\n" + kGoodLines;
    QTest::newRow("plain file") << Shape::File << good << "" << title;
    QTest::newRow("byte-order mark before [General]")
        << Shape::File << kByteOrderMark + good << "" << title;
    // The keys come before any section here. They must still count as general ones, and the mark
    // must not become part of the name AppTitle.
    QTest::newRow("byte-order mark before the first key")
        << Shape::File << kByteOrderMark + kGoodLines << "" << title;
    QTest::newRow("byte-order mark and no line feed at the end")
        << Shape::File << kByteOrderMark + "AppTitle=超级电容计算器\nCataloguePort=1433"
        << "" << title;
    QTest::newRow("link to a file") << Shape::LinkToFile << kByteOrderMark + good << "" << title;
    // From here on the rows are refused ones: the title expected is empty and the port stays built
    // in, since nothing in the file is used.
    QTest::newRow("directory") << Shape::Directory << QByteArray() << "文件夹"
                               << "";
    // Lines of binary bytes that happen to hold "=" pass Qt's INI reader without a fault.
    QTest::newRow("binary bytes with a key line inside")
        << Shape::File << QByteArray("\x01\x02=\x03\0\x04\nCataloguePort=1433\n", 24)
        << "不是文本文件"
        << "";
    // Differs from a path with nothing at it, which builtInValues expects to pass without a
    // problem: a link that is there but leads nowhere is reported.
    QTest::newRow("dangling link") << Shape::DanglingLink << QByteArray() << "不存在"
                                   << "";
    QTest::newRow("link loop") << Shape::LinkLoop << QByteArray() << "循环"
                               << "";
#ifdef Q_OS_UNIX
    QTest::newRow("FIFO") << Shape::Fifo << QByteArray() << "不是普通文件"
                          << "";
    QTest::newRow("link to a FIFO") << Shape::LinkToFifo << QByteArray() << "不是普通文件"
                                    << "";
#endif
}

void TestCatalogueSettings::fileShapes() {
    QFETCH(Shape, shape);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QFETCH(QString, title);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("capcalc.ini"));
    QVERIFY(MakeShape(shape, path, bytes));

    // Through the time limit, since a loader that opened a FIFO before looking at its kind would
    // otherwise hang the whole test program.
    const std::optional<AppSettings> settings = LoadWithin(path, std::chrono::seconds(5));
    QVERIFY2(settings, "reading the settings did not end");
    QCOMPARE(settings->AppTitle, title);
    const CatalogueSettings& c = settings->catalogue;
    QCOMPARE(c.settingsFile, path);
    if (problem.isEmpty()) {
        // value(0) gives an empty problem when the list is empty, where [0] would be out of range,
        // so the message can be built even if the check passes.
        QVERIFY2(c.problems.isEmpty(), qPrintable(c.problems.value(0).reason));
        // The port is the last key of the good content, so this also shows that a final line
        // without a line feed is read.
        QCOMPARE(c.port, 1433);
        return;
    }
    QCOMPARE(c.problems.size(), 1);
    // An empty key marks a problem of the file as a whole, not of one setting in it.
    QCOMPARE(c.problems[0].setting, QString());
    QVERIFY(!c.problems[0].missing);
    QVERIFY2(c.problems[0].reason.contains(problem), qPrintable(c.problems[0].reason));
    // Keys inside a refused file must not get through: the row of binary bytes holds a
    // CataloguePort line, and the port still has to be the built-in one.
    QCOMPARE(c.port, 9999);
}

// A value repeated in a reason shows its beginning only, on one line.
void TestCatalogueSettings::reasonQuotesTheValueShortly_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");

    // The x at the end makes 130,001 characters that are no number. The reason may repeat the
    // first 40, followed by an ellipsis inside the quotation marks.
    QTest::newRow("long value cut at 40 characters")
        << "CataloguePort=" + QByteArray(130'000, '9') + "x"
        << "“" + QString(40, u'9') + "…”";
    // Each of these characters takes three bytes in UTF-8, so a cut at 40 bytes would leave 13 of
    // them and a broken one. All 40 must be there.
    QTest::newRow("Chinese value cut at 40 characters, not bytes")
        << "CatalogueEncrypt=" + QString(50, u'开').toUtf8() << "“" + QString(40, u'开') + "…”";
    // The file holds the escape as text and the INI reader turns it into a real ESC character. The
    // reason must write it out as \x1b again, so that a terminal showing the message does not obey
    // it.
    QTest::newRow("control character escaped")
        << QByteArray("CatalogueEncrypt=ye\\x1b[2Js") << "“ye\\x1b[2Js”";
    QTest::newRow("line break escaped")
        << QByteArray("CatalogueServer=\"db\\nhost x\"") << "“db\\x0ahost x”";
    QTest::newRow("short value whole") << QByteArray("CataloguePort=12a") << "“12a”";
}

void TestCatalogueSettings::reasonQuotesTheValueShortly() {
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("capcalc.ini"));
    QVERIFY(WriteFile(path, "[General]\n" + line + "\n"));

    const CatalogueSettings c = LoadSettings(path).catalogue;
    QCOMPARE(c.problems.size(), 1);
    const QString& reason = c.problems[0].reason;
    QVERIFY2(reason.contains(shown), qPrintable(reason));
    // Bounds the whole message, not just the quoted part, so a long value cannot slip in a second
    // time elsewhere in it.
    QVERIFY2(reason.size() < 200, qPrintable(reason));
    QVERIFY2(!reason.contains(u'\n') && !reason.contains(QChar(0x1b)), qPrintable(reason));
}

// Every word of a reason follows the translator installed when the file is read; only
// the value quoted and the names of keys and files stay as they are.
void TestCatalogueSettings::reasonInTheLanguageShown_data() {
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QByteArray>("line");

    // Wraps one setting line into a complete file. The rows for a folder and a dangling link pass
    // no bytes, as MakeShape would ignore them.
    const auto file = [](const char* line) { return QByteArray("[General]\n") + line + "\n"; };
    QTest::newRow("empty value") << Shape::File << file("CatalogueDriver=");
    QTest::newRow("host name with a space") << Shape::File << file("CatalogueServer=db host");
    QTest::newRow("port not a number") << Shape::File << file("CataloguePort=abc");
    QTest::newRow("timeout out of range, in seconds")
        << Shape::File << file("CatalogueLoginTimeout=0");
    QTest::newRow("word not among the allowed") << Shape::File << file("CatalogueEncrypt=yes");
    QTest::newRow("source word, whose default depends on other keys")
        << Shape::File << file("CatalogueSource=cloud");
    QTest::newRow("password with an unquoted ,") << Shape::File << file("CataloguePassword=a, b");
    QTest::newRow("settings file is a folder") << Shape::Directory << QByteArray();
    QTest::newRow("dangling link") << Shape::DanglingLink << QByteArray();
}

void TestCatalogueSettings::reasonInTheLanguageShown() {
    QFETCH(Shape, shape);
    QFETCH(QByteArray, line);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("capcalc.ini"));
    QVERIFY(MakeShape(shape, path, line));
    BracketingTranslator translator("Settings");
    // Installed before the load, because the reason is put into words while the file is read.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const CatalogueSettings c = LoadSettings(path).catalogue;
    // Removed before the checks, since a failed check leaves the function at once. Other tests
    // look for the untranslated words in their reasons.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(c.problems.size(), 1);
    const QString& reason = c.problems[0].reason;
    QVERIFY2(reason.startsWith(QLatin1Char('<')), qPrintable(reason));
    // The untranslated texts are Chinese, so Chinese characters outside the brackets betray a
    // piece of the reason that did not go through the translator. The check above alone would miss
    // one in the middle, as it sees only the first character.
    QVERIFY2(!HasChinese(OutsideBrackets(reason)), qPrintable(reason));
}

// The kinds are plain words rather than a Shape, because the device is an existing path of the
// system and not something MakeShape can create.
void TestCatalogueSettings::caFileMustBeASmallRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // in the problem under CatalogueCAFile; empty: none
    QTest::newRow("a PEM file") << "pem"
                                << "";
    QTest::newRow("a device that never ends") << "device"
                                              << "不是普通文件";
    QTest::newRow("a FIFO that would block the reader") << "fifo"
                                                        << "不是普通文件";
    QTest::newRow("a folder") << "folder"
                              << "文件夹";
    QTest::newRow("a file above 1 MiB") << "big"
                                        << "1 MiB";
}

// Checked as the settings file is, without opening it: a device would be read without end
// and a FIFO would hold the lookup in open().
void TestCatalogueSettings::caFileMustBeASmallRegularFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString ca = dir.filePath(QStringLiteral("ca.pem"));
    if (kind == QLatin1String("device")) {
        ca = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(MakeShape(Shape::Fifo, ca, {}));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(MakeShape(Shape::Directory, ca, {}));
    } else {
        // The big file has 1,048,577 bytes, one more than 1 MiB. The other has 100 bytes of the
        // letter A, which is no certificate: loading the settings judges the kind and size of the
        // file, not its content.
        QVERIFY(WriteFile(ca, QByteArray(kind == QLatin1String("big") ? (1 << 20) + 1 : 100, 'A')));
    }
    const QString path = dir.filePath(QStringLiteral("capcalc.ini"));
    // The settings file itself is sound, so a problem found below can only come from the file that
    // CatalogueCAFile names.
    QVERIFY(WriteFile(path, "[General]\nCatalogueCAFile=" + QFile::encodeName(ca) + "\n"));
    const std::optional<AppSettings> loaded = LoadWithin(path, std::chrono::seconds(10));
    QVERIFY(loaded);
    const QList<SettingProblem>& problems = loaded->catalogue.problems;
    if (reason.isEmpty()) {
        QVERIFY(problems.isEmpty());
        // An accepted path is kept exactly as written in the settings.
        QCOMPARE(loaded->catalogue.caFile, ca);
        return;
    }
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems[0].setting, QStringLiteral("CatalogueCAFile"));
    QVERIFY2(problems[0].reason.contains(reason), qPrintable(problems[0].reason));
}

// Supplies a main with a QCoreApplication, which installing a translator needs, and without a
// window system, so the tests run on a machine with no display.
QTEST_GUILESS_MAIN(TestCatalogueSettings)
#include "catalogue_settings_test.moc"
