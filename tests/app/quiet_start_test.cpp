// A normal start of the program prints nothing; asked for diagnostics, it prints Qt's and
// the web engine's notes as usual.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Long enough for the window's first paint, the web engine's start and its start page.
constexpr int kRunMs = 6000;

QString StderrOfARun(const QProcessEnvironment& environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CAPCALC_PROGRAM), {});
    if (!program.waitForStarted()) {
        return QStringLiteral("(did not start)");
    }
    program.waitForFinished(kRunMs);
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished();
    }
    return QString::fromLocal8Bit(program.readAllStandardError());
}

} // namespace

class QuietStartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startPrintsNothingUnlessAskedFor_data();
    void startPrintsNothingUnlessAskedFor();

private:
    QTemporaryDir m_home;
    QProcess m_display;
    QString m_displayName;
};

// A real X display, as a desktop gives: the offscreen platform has no OpenGL and makes
// the web engine complain where no user would see it.
void QuietStartTest::initTestCase() {
    m_display.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1280x1024x24")});
    QVERIFY2(m_display.waitForStarted(), "Xvfb (from the set-up's packages) did not start");
    while (!m_display.canReadLine() && m_display.waitForReadyRead(10000)) {
    }
    const QByteArray number = m_display.readLine().trimmed();
    QVERIFY2(!number.isEmpty(), "Xvfb named no display");
    m_displayName = QStringLiteral(":") + QString::fromLatin1(number);
}

void QuietStartTest::cleanupTestCase() {
    m_display.terminate();
    m_display.waitForFinished();
}

void QuietStartTest::startPrintsNothingUnlessAskedFor_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("siteHost");
    QTest::addColumn<bool>("quiet");
    // Port 9 (discard) is closed on a test machine: the engine shows its error page, whose
    // scripts write to the console.
    const QString unreachable = QStringLiteral("127.0.0.1:9");
    QTest::newRow("normal start") << QString() << QString() << QString() << true;
    QTest::newRow("site unreachable") << QString() << QString() << unreachable << true;
    QTest::newRow("CAPCALC_DEBUG=1") << "CAPCALC_DEBUG"
                                     << "1" << QString() << false;
    QTest::newRow("site unreachable, CAPCALC_DEBUG=1") << "CAPCALC_DEBUG"
                                                       << "1" << unreachable << false;
    QTest::newRow("QT_LOGGING_RULES") << "QT_LOGGING_RULES"
                                      << "qt.webenginecontext.info=true" << QString() << false;
}

// Without XDG_RUNTIME_DIR, as under a bare X session or su, Qt notes its fallback folder:
// the one note that every such start would print.
void QuietStartTest::startPrintsNothingUnlessAskedFor() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, siteHost);
    QFETCH(bool, quiet);
    QVERIFY(m_home.isValid());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("config/capcalc")));
    QFile settings(m_home.filePath(QStringLiteral("config/capcalc/capcalc.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("[General]\nSiteHost=" + siteHost.toUtf8() + "\n");
    settings.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home.filePath(QStringLiteral("config")));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    environment.remove(QStringLiteral("CAPCALC_DEBUG"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), m_displayName);
    if (!variable.isEmpty()) {
        environment.insert(variable, value);
    }
    // Under AddressSanitizer: the X keyboard library hands strndup a text without its NUL,
    // which strict string checks take for an overflow in that library, not in the program.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":strict_string_checks=0"));
    }
    const QString printed = StderrOfARun(environment);
    if (quiet) {
        QCOMPARE(printed, QString());
    } else {
        QVERIFY2(printed.contains(QLatin1String("XDG_RUNTIME_DIR")), qPrintable(printed));
        if (!siteHost.isEmpty()) {
            QVERIFY2(printed.contains(QLatin1String("js: ")), qPrintable(printed));
        }
    }
}

QTEST_GUILESS_MAIN(QuietStartTest)
#include "quiet_start_test.moc"
