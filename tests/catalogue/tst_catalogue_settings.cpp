// The catalogue's settings as the program reads them: each value checked as it is
// loaded; a bad one keeps its built-in value and is listed as a problem under its key.

#include "app/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each row of values_data drives one run of values, which writes a one-line settings file, loads
// it and checks a single field together with the list of problems. The other two slots load a
// missing file and a window text.
class TestCatalogueSettings : public QObject {
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void builtInValues();
    void windowTextWithAnUnquotedComma();
};

// The key column picks the field that values compares; a word it does not know, here "password",
// falls through to the password. A refused value expects the built-in one: CataloguePort=70000
// gives 9999 and lists CataloguePort.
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
    // The inner quotes keep the leading space in the value, so this row shows that case and
    // surrounding space are both ignored: " OFF" loads as "off" with no problem listed.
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
    // The quotes belong to the file's syntax and not to the password, so the expected value comes
    // without them.
    QTest::newRow("password with ; quoted")
        << QByteArray("CataloguePassword=\"a;b=c\"") << "password" << QVariant("a;b=c") << "";
    QTest::newRow("password with , quoted")
        << QByteArray("CataloguePassword=\"a, b\"") << "password" << QVariant("a, b") << "";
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

    // A new folder for each row, removed when dir goes out of scope, so no row can read the file
    // of another.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("capcalc.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\n" + line + "\n");
    // LoadSettings opens the file by its path, so the buffered line must be written out first.
    file.close();

    const CatalogueSettings c = LoadSettings(path).catalogue;
    // Each branch is wrapped in a QVariant because the conditional operator needs one common type
    // for numbers and texts.
    const QVariant actual = key == QLatin1String("port")      ? QVariant(c.port)
                            : key == QLatin1String("encrypt") ? QVariant(c.encrypt)
                            : key == QLatin1String("login")   ? QVariant(c.loginTimeoutSeconds)
                            : key == QLatin1String("query")   ? QVariant(c.queryTimeoutSeconds)
                                                              : QVariant(c.password);
    QCOMPARE(actual, expected);
    QCOMPARE(c.settingsFile, path);
    QStringList listed;
    for (const SettingProblem& p : c.problems)
        listed << p.setting;
    // The whole list is compared, so a problem too many fails the row just as a missing one does.
    QCOMPARE(listed, problem.isEmpty() ? QStringList{} : QStringList{problem});
}

// These are the values that the refused rows of values_data fall back to: 9999, request, 10 and
// 15. A changed default has to be changed in both places.
void TestCatalogueSettings::builtInValues() {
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
    QCOMPARE(c.encrypt, QStringLiteral("request"));
    QCOMPARE(c.loginTimeoutSeconds, 10);
    QCOMPARE(c.queryTimeoutSeconds, 15);
    QVERIFY(c.problems.isEmpty()); // a missing file is no problem of its own
}

// The window's own texts are never refused; a comma in them must not empty them.
void TestCatalogueSettings::windowTextWithAnUnquotedComma() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("capcalc.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nAppTitle=超级电容计算器,第二版\n");
    file.close();

    // The text comes back whole, comma included, where the password row with an unquoted comma
    // expects an empty value and a listed problem.
    QCOMPARE(LoadSettings(path).AppTitle, QStringLiteral("超级电容计算器,第二版"));
}

QTEST_APPLESS_MAIN(TestCatalogueSettings)
#include "tst_catalogue_settings.moc"
