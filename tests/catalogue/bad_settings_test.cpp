// A settings file that is wrong in one place: the window still starts with the same
// results, the web panel copes with a site host that gives no usable address, and the
// lookup ends with one message that names the setting and the file, before it connects.

#include "catalogue/lookup_failure.h"
#include "catalogue_test_server.h"
#include "message_box_answer.h"
#include "webpanel/web_panel.h"
#include "window/main/catalogue_lookup.h"
#include "window/main/result_lists.h"
#include "window_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

using namespace cap;
using namespace cap::test;
#endif

namespace {

// An upper bound only: ended.wait() returns as soon as lookupEnded arrives, so a passing row does
// not spend this time.
constexpr int kLookupTimeoutMs = 30000;

// A file problem has no setting name; the table writes it as this.
const QString kWholeFile = QStringLiteral("(file)");
// Default-constructed, so empty: oneBadPlace() tests problem.isEmpty() to tell a lookup that runs
// from one that must end with a warning.
const QString kNoProblem;

// Where a dump of the traffic would go if a setting could name one.
QString DumpFile() {
    return QDir::temp().filePath(QStringLiteral("capcalc-traffic-dump"));
}

// What start-up shows for the default texts, whatever the settings.
const QList<QPair<const char*, QString>> kStartTexts = {
    {"txtCt", QStringLiteral("40.0000000")}, {"txtfdt", QStringLiteral("39.9098000")},
    {"txtLx", QStringLiteral("67882.25")},   {"txtYear", QStringLiteral("7.7")},
    {"txtSerQ", QStringLiteral("1")},        {"txtParQ", QStringLiteral("1")},
    {"txtMEsr", QStringLiteral("0.02000")},
};
// Kept apart from kStartTexts because these are QLabels: findChild() matches the type as well as
// the name, so caption() reads them and text() would not find them.
const QList<QPair<const char*, QString>> kStartLabels = {
    {"lbcdt", QStringLiteral("0.7分钟")},
    {"lbfdt", QStringLiteral("0.7分钟")},
};

// What writeSettings() puts at the settings path. Lines, ByteOrderMark and Unreadable hold the
// text built from the row's changes; the other shapes ignore the changes, as they hold no settings
// lines.
enum class FileShape {
    Lines,
    ByteOrderMark, // the lines after a UTF-8 byte-order mark
    Garbage,
    Directory,
    Unreadable,
    Fifo,
    DanglingLink,
    LinkLoop,
};

// Permission bits do not stop root from reading, so the Unreadable row would find a good file and
// prove nothing. Outside Unix the answer is false and that row runs.
bool RunningAsRoot() {
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

// The same bytes on every run. 7919 is odd, so the first 256 steps give each byte value once,
// among them '=', the line feed and NUL: at i = 61 the sum is 483072, which is 1887 * 256, hence
// 0. That NUL lies well within the 64 KiB that HoldsNulByte() looks at.
QByteArray Garbage() {
    QByteArray bytes;
    for (int i = 0; i < 2000; ++i) {
        bytes.append(static_cast<char>((i * 7919 + 13) % 256));
    }
    return bytes;
}

} // namespace

// Lets a table column and QFETCH carry a FileShape. The macro specialises a Qt template, so it has
// to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(FileShape)

class TestBadSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void oneBadPlace_data();
    void oneBadPlace();

private:
    // The file a user would write to reach the test server, with the row's changes: "KEY=..."
    // replaces or adds a line, "-KEY" removes one.
    QByteArray settingsText(const QStringList& changes) const;
    // False when the shape could not be made; oneBadPlace() stops there, as the row would
    // otherwise test some other file or none.
    bool writeSettings(FileShape shape, const QStringList& changes);
    QMap<QString, QString> fieldTexts() const;

    // A missing field gives a text that no expected value equals, so the comparison fails and
    // shows why, instead of a null pointer ending the whole run.
    QString text(const char* name) const {
        const auto* f = m_window->findChild<QLineEdit*>(QLatin1String(name));
        return f ? f->text() : QStringLiteral("<no field>");
    }
    QString caption(const char* name) const {
        const auto* l = m_window->findChild<QLabel*>(QLatin1String(name));
        return l ? l->text() : QStringLiteral("<no label>");
    }

    // Started once and shared by all rows; settingsText() takes the connection values from it, so
    // a row without changes describes a server that can be reached.
    CatalogueTestServer m_server;
    HttpRecorder m_site;
    // Made anew for each row from that row's settings, and destroyed in cleanup() before the
    // settings file is removed.
    std::unique_ptr<Form1> m_window;
};

// A failure here makes Qt Test skip the rows, which would otherwise each fail for the same reason.
void TestBadSettings::initTestCase() {
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
}

// Qt Test runs this after each row, failed ones too. It must leave the path empty: mkfifo() and
// QFile::link() fail when something is already there. No result is checked, because no single
// shape needs all the calls: remove() takes files, links and the FIFO, while only rmdir() takes
// the directory.
void TestBadSettings::cleanup() {
    m_window.reset();
    const QString path = DefaultSettingsPath();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(path);
    // The second link of LinkLoop; for other shapes there is nothing to remove.
    QFile::remove(path + QStringLiteral(".loop"));
    QDir().rmdir(path);
}

QByteArray TestBadSettings::settingsText(const QStringList& changes) const {
    const CatalogueSettings c = m_server.settings();
    QList<QPair<QString, QString>> lines = {
        {"AppTitle", kAppTitle},
        {"ContactText", kContactText},
        {"SiteHost", m_site.hostAndPort()},
        {"CatalogueServer", c.server},
        {"CataloguePort", QString::number(c.port)},
        {"CatalogueDatabase", c.database},
        {"CatalogueUser", c.user},
        {"CatalogueEncrypt", WordOf(c.encrypt)},
        {"CataloguePassword", QStringLiteral("\"%1\"").arg(m_server.password())}, // holds ';'
        {"CatalogueLoginTimeout", QString::number(c.loginTimeoutSeconds)},
        {"CatalogueQueryTimeout", QString::number(c.queryTimeoutSeconds)},
    };
    // Changes apply in order. "CataloguePort=abc" gives the key CataloguePort and the value abc.
    // Only the first '=' divides: a value such as "h};DATABASE={master" keeps its own '=', since
    // section(u'=', 1) runs to the end of the text.
    for (const QString& change : changes) {
        const bool remove = change.startsWith(u'-');
        const QString key = remove ? change.mid(1) : change.section(u'=', 0, 0);
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const auto& line) { return line.first == key; });
        if (remove) {
            // A "-KEY" change must name a line of the list above, because erase() may not be given
            // end(). The table removes only CatalogueServer and CatalogueUser, and both are there.
            lines.erase(found);
        } else if (found != lines.end()) {
            found->second = change.section(u'=', 1);
        } else {
            // Reached by the CatalogueDriver row, whose key the list leaves out so that the other
            // rows use the built-in driver.
            lines.append({key, change.section(u'=', 1)});
        }
    }
    // Qt's INI format treats the keys of [General] as keys without a group.
    QByteArray text = "[General]\n";
    for (const auto& [key, value] : lines) {
        text += (key + u'=' + value).toUtf8() + '\n';
    }
    return text;
}

bool TestBadSettings::writeSettings(FileShape shape, const QStringList& changes) {
    const QString path = DefaultSettingsPath();
    const QString loop = path + QStringLiteral(".loop");
    switch (shape) {
    case FileShape::Directory:
        return QDir().mkpath(path);
    case FileShape::DanglingLink:
        // Nothing creates the .missing target, so the link exists while exists(), which follows
        // it, says no.
        return QFile::link(path + QStringLiteral(".missing"), path);
    case FileShape::LinkLoop:
        // QFile::link() takes the target first: path points to loop and loop back to path.
        // LinkProblem() passes both, meets path a second time and reports the loop.
        return QFile::link(loop, path) && QFile::link(path, loop);
    case FileShape::Fifo:
#ifdef Q_OS_UNIX
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
        // Not reached, as the table has the FIFO row on Unix only.
        return false;
#endif
    // Lines, ByteOrderMark, Garbage and Unreadable are regular files and differ only in content or
    // permissions, handled below.
    default:
        break;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    if (shape == FileShape::ByteOrderMark) {
        file.write("\xEF\xBB\xBF");
    }
    file.write(shape == FileShape::Garbage ? Garbage() : settingsText(changes));
    file.close();
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Set last, once the content is written and the file closed. Unreadable keeps only the owner's
    // write permission, so the file can be seen to exist but not be opened for reading.
    return QFile::setPermissions(path, shape == FileShape::Unreadable ? QFileDevice::WriteOwner
                                                                      : ownerOnly);
}

// Fields without an object name are left out: they would share the empty key, and each would
// overwrite the one before.
QMap<QString, QString> TestBadSettings::fieldTexts() const {
    QMap<QString, QString> texts;
    for (const QLineEdit* f : m_window->findChildren<QLineEdit*>()) {
        if (!f->objectName().isEmpty()) {
            texts.insert(f->objectName(), f->text());
        }
    }
    return texts;
}

void TestBadSettings::oneBadPlace_data() {
    QTest::addColumn<FileShape>("shape");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("problem"); // the setting the lookup names; kWholeFile; none
    QTest::addColumn<QString>("title");

    const auto lines = FileShape::Lines;
    const QString title = kAppTitle + u' ' + kContactText;
    QTest::newRow("good file reaches the server") << lines << QStringList{} << kNoProblem << title;
    QTest::newRow("port not a number")
        << lines << QStringList{"CataloguePort=abc"} << "CataloguePort" << title;
    QTest::newRow("port 0") << lines << QStringList{"CataloguePort=0"} << "CataloguePort" << title;
    QTest::newRow("port above 65535")
        << lines << QStringList{"CataloguePort=65536"} << "CataloguePort" << title;
    QTest::newRow("port with a decimal point")
        << lines << QStringList{"CataloguePort=1433.5"} << "CataloguePort" << title;
    QTest::newRow("port empty") << lines << QStringList{"CataloguePort="} << "CataloguePort"
                                << title;
    QTest::newRow("port as a list")
        << lines << QStringList{"CataloguePort=1433,1434"} << "CataloguePort" << title;
    QTest::newRow("server empty") << lines << QStringList{"CatalogueServer="} << "CatalogueServer"
                                  << title;
    QTest::newRow("server with a space")
        << lines << QStringList{"CatalogueServer=db server"} << "CatalogueServer" << title;
    QTest::newRow("server missing")
        << lines << QStringList{"-CatalogueServer"} << "CatalogueServer" << title;
    QTest::newRow("user missing") << lines << QStringList{"-CatalogueUser"} << "CatalogueUser"
                                  << title;
    QTest::newRow("database empty")
        << lines << QStringList{"CatalogueDatabase=\"\""} << "CatalogueDatabase" << title;
    QTest::newRow("driver empty") << lines << QStringList{"CatalogueDriver="} << "CatalogueDriver"
                                  << title;
    QTest::newRow("unknown encryption word")
        << lines << QStringList{"CatalogueEncrypt=yes"} << "CatalogueEncrypt" << title;
    QTest::newRow("negative login timeout")
        << lines << QStringList{"CatalogueLoginTimeout=-5"} << "CatalogueLoginTimeout" << title;
    QTest::newRow("login timeout 0")
        << lines << QStringList{"CatalogueLoginTimeout=0"} << "CatalogueLoginTimeout" << title;
    QTest::newRow("query timeout not a number")
        << lines << QStringList{"CatalogueQueryTimeout=ten"} << "CatalogueQueryTimeout" << title;
    QTest::newRow("query timeout above 600")
        << lines << QStringList{"CatalogueQueryTimeout=601"} << "CatalogueQueryTimeout" << title;
    QTest::newRow("NUL in the login name")
        << lines << QStringList{"CatalogueUser=read\\0er"} << "CatalogueUser" << title;
    QTest::newRow("server name that would end its value for the driver")
        << lines << QStringList{"CatalogueServer=\"h};DATABASE={master\""} << "CatalogueServer"
        << title;
    QTest::newRow("database name that would end its value for the driver")
        << lines << QStringList{"CatalogueDatabase=\"d};UID={sa\""} << "CatalogueDatabase" << title;
    // Values that would go on as lines of their own in the private freetds.conf (read 255
    // bytes at a time) and odbc.ini (999): another host, a dump of the traffic, no TLS.
    const QString dumpTo = QStringLiteral("DumpFile=") + DumpFile();
    QTest::newRow("server of 247 characters, then host= and port= lines and a section")
        << lines
        << QStringList{"CatalogueEncrypt=require",
                       "CatalogueServer=\"" + QString(247, u'a') +
                           QStringLiteral("host=127.0.0.1;").leftJustified(255, u'x') +
                           QStringLiteral("port=1;").leftJustified(255, u'x') + "[x]\""}
        << "CatalogueServer" << title;
    QTest::newRow("server of 247 characters, then host=")
        << lines << QStringList{"CatalogueServer=" + QString(247, u'a') + "host=127.0.0.1"}
        << "CatalogueServer" << title;
    QTest::newRow("database of 988 characters, then a dump file")
        << lines << QStringList{"CatalogueDatabase=" + QString(988, u'd') + dumpTo}
        << "CatalogueDatabase" << title;
    QTest::newRow("database of 988 characters, then encryption requested only")
        << lines
        << QStringList{"CatalogueEncrypt=require",
                       "CatalogueDatabase=" + QString(988, u'd') + "Encryption=request"}
        << "CatalogueDatabase" << title;
    QTest::newRow("driver padded to its line's end, then a dump file")
        << lines << QStringList{"CatalogueDriver=\"FreeTDS" + QString(983, u' ') + dumpTo + "\""}
        << "CatalogueDriver" << title;
    QTest::newRow("first of two bad values")
        << lines << QStringList{"CataloguePort=x", "CatalogueEncrypt=yes"} << "CataloguePort"
        << title;
    QTest::newRow("site host with spaces")
        << lines << QStringList{"SiteHost=catalogue site.example"} << kNoProblem << title;
    QTest::newRow("site host with a scheme")
        << lines << QStringList{"SiteHost=http://" + m_site.hostAndPort()} << kNoProblem << title;
    QTest::newRow("binary garbage") << FileShape::Garbage << QStringList{} << kWholeFile << "";
    QTest::newRow("directory in place of the file")
        << FileShape::Directory << QStringList{} << kWholeFile << "";
    QTest::newRow("file not readable")
        << FileShape::Unreadable << QStringList{} << kWholeFile << "";
    QTest::newRow("byte-order mark before a good file")
        << FileShape::ByteOrderMark << QStringList{} << kNoProblem << title;
    QTest::newRow("dangling link in place of the file")
        << FileShape::DanglingLink << QStringList{} << kWholeFile << "";
    QTest::newRow("link loop in place of the file")
        << FileShape::LinkLoop << QStringList{} << kWholeFile << "";
#ifdef Q_OS_UNIX
    // Opening it would wait for a writer, before the window appears.
    QTest::newRow("FIFO in place of the file")
        << FileShape::Fifo << QStringList{} << kWholeFile << "";
#endif
}

void TestBadSettings::oneBadPlace() {
    QFETCH(FileShape, shape);
    QFETCH(QStringList, changes);
    QFETCH(QString, problem);
    QFETCH(QString, title);
    if (shape == FileShape::Unreadable && RunningAsRoot()) {
        QSKIP("root reads any file");
    }

    QVERIFY(writeSettings(shape, changes));
    const QString path = DefaultSettingsPath();
    const AppSettings settings = LoadSettings(path);
    const std::optional<SettingProblem> first = FirstSettingProblem(settings.catalogue);
    QCOMPARE(first ? (first->setting.isEmpty() ? kWholeFile : first->setting) : kNoProblem,
             problem);

    m_window = WindowFor(settings);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    for (const auto& [name, expected] : kStartTexts) {
        QCOMPARE(text(name), expected);
    }
    for (const auto& [name, expected] : kStartLabels) {
        QCOMPARE(caption(name), expected);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), title, 3000);
    const auto before = fieldTexts();

    auto* lookup = m_window->findChild<CatalogueLookup*>();
    QVERIFY(lookup);
    QSignalSpy ended(lookup, &CatalogueLookup::lookupEnded);
    // Yes on the no-result question sends the panel to the add-a-part page on SiteHost.
    MessageBoxAnswer answering(problem.isEmpty() ? QMessageBox::Yes : QMessageBox::Ok);
    QTest::mouseClick(LookupButtonOf(*m_window), Qt::LeftButton);
    QVERIFY(ended.count() > 0 || ended.wait(kLookupTimeoutMs));
    const std::optional<SeenMessage>& seen = answering.seen();
    QVERIFY(seen);
    QCOMPARE(seen->title, settings.AppTitle);
    if (problem.isEmpty()) {
        QCOMPARE(seen->text, NoResultMessage());
    } else {
        QCOMPARE(seen->icon, QMessageBox::Warning);
        QVERIFY2(seen->text.contains(path), qPrintable(seen->text));
        if (problem != kWholeFile) {
            QVERIFY2(seen->text.contains(problem), qPrintable(seen->text));
        }
    }
    QVERIFY2(!seen->text.contains(QLatin1String("Pass=word")), qPrintable(seen->text));
    QVERIFY(!QFile::exists(DumpFile()));

    for (const QComboBox* l : ResultListsOf(*m_window)) {
        QCOMPARE(l->count(), 0);
    }
    QCOMPARE(fieldTexts(), before);
    QVERIFY(LookupButtonOf(*m_window)->isEnabled());
    QTest::qWait(100); // the add-a-part page has started loading; the window is still here
    QVERIFY(m_window->isVisible());
}

CAPCALC_WINDOW_TEST_MAIN(TestBadSettings)
#include "bad_settings_test.moc"
