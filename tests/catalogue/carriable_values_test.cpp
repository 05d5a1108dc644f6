// Which catalogue value the driver cannot be handed, found before anything is loaded,
// and a reason that names the setting and what is wrong without repeating a password.

#include "bracketing_translator.h"

#include "catalogue/carriable_values.h"
#include "catalogue/lookup_failure.h"

#include <QCoreApplication>
#include <QTest>

using namespace cap;

namespace {

// Built from a QChar, so the string has length 1. A plain "\0" literal read as C text would end at
// once and put nothing between "a" and "b".
const QString kNul = QString(QChar(u'\0'));

// Values with nothing to refuse, so whatever a row finds comes from the one value it changes. The
// password is not among them: FirstUncarriableValue() takes it as a separate argument.
CatalogueSettings Settings(const QString& driver) {
    CatalogueSettings s;
    s.driver = driver;
    s.server = QStringLiteral("db.example.com");
    s.user = QStringLiteral("reader");
    return s;
}

} // namespace

// The first test checks which value is refused and that the reason does not repeat it; the second
// checks the whole message that FailureMessage() builds from such a finding while a translator is
// installed.
class TestCarriableValues : public QObject {
    Q_OBJECT

private slots:
    void firstUncarriableValue_data();
    void firstUncarriableValue();
    void messageInTheLanguageShown_data();
    void messageInTheLanguageShown();
};

void TestCarriableValues::firstUncarriableValue_data() {
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("key"); // the setting changed
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("setting"); // the setting named, or empty
    QTest::addColumn<QString>("words");   // what the reason says is wrong

    const QString freeTds = QStringLiteral("FreeTDS");
    const QString microsoft = QStringLiteral("ODBC Driver 18 for SQL Server");
    const QString nul = QStringLiteral("NUL");
    const QString end = QStringLiteral("“}”：FreeTDS");
    const QString braceByte = QStringLiteral("读作“}”");
    const QString password = kPasswordSettingWords;
    QTest::newRow("FreeTDS: good values") << freeTds << ""
                                          << ""
                                          << ""
                                          << "";
    QTest::newRow("FreeTDS: NUL in the login name") << freeTds << "CatalogueUser"
                                                    << "a" + kNul + "b"
                                                    << "CatalogueUser" << nul;
    QTest::newRow("FreeTDS: NUL in the password") << freeTds << "CataloguePassword"
                                                  << "p" + kNul << password << nul;
    QTest::newRow("FreeTDS: NUL and }; in the password is about the NUL")
        << freeTds << "CataloguePassword"
        << "a};" + kNul << password << nul;
    QTest::newRow("FreeTDS: }; in the server name") << freeTds << "CatalogueServer"
                                                    << "h};DATABASE={master"
                                                    << "CatalogueServer" << end;
    QTest::newRow("FreeTDS: }; in the database name") << freeTds << "CatalogueDatabase"
                                                      << "d};UID={sa"
                                                      << "CatalogueDatabase" << end;
    // The login name and password go to SQLConnect outside any string.
    QTest::newRow("FreeTDS: }; in the login name is carried") << freeTds << "CatalogueUser"
                                                              << "u};PWD={x"
                                                              << ""
                                                              << "";
    QTest::newRow("FreeTDS: }; in the password is carried") << freeTds << "CataloguePassword"
                                                            << "x};DRIVER={/tmp/lib.so"
                                                            << ""
                                                            << "";
    QTest::newRow("FreeTDS named by its library: }; in the password is carried")
        << "/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so"
        << "CataloguePassword"
        << "x};y"
        << ""
        << "";
    QTest::newRow("FreeTDS: ; and = alone are carried") << freeTds << "CataloguePassword"
                                                        << "a;UID=sa;b=c"
                                                        << ""
                                                        << "";
    QTest::newRow("Microsoft's driver: }; doubled, so carried") << microsoft << "CataloguePassword"
                                                                << "a};UID=sa"
                                                                << ""
                                                                << "";
    QTest::newRow("FreeTDS: a lone } in the password is carried") << freeTds << "CataloguePassword"
                                                                  << "a}b"
                                                                  << ""
                                                                  << "";
    QTest::newRow("Microsoft's driver: a character the driver manager reads as } in the password")
        << microsoft << "CataloguePassword" << QStringLiteral("aŽ;DRIVER={x") << password
        << braceByte;
    QTest::newRow("Microsoft's driver: a character the driver manager reads as }")
        << microsoft << "CatalogueServer" << QStringLiteral("hŽDRIVER={x") << "CatalogueServer"
        << braceByte;
    QTest::newRow("FreeTDS: a CJK character the driver manager reads as } in the login name")
        << freeTds << "CatalogueUser" << QStringLiteral("乽") << ""
        << "";
    QTest::newRow("Microsoft's driver: a CJK character the driver manager reads as }")
        << microsoft << "CatalogueUser" << QStringLiteral("乽") << "CatalogueUser" << braceByte;
    QTest::newRow("FreeTDS: a CJK character the driver manager reads as } in the database")
        << freeTds << "CatalogueDatabase" << QStringLiteral("乽") << "CatalogueDatabase"
        << braceByte;
    QTest::newRow("Microsoft's driver: NUL in the database name")
        << microsoft << "CatalogueDatabase" << kNul << "CatalogueDatabase" << nul;
    QTest::newRow("FreeTDS: }; in the driver name") << freeTds << "CatalogueDriver"
                                                    << "FreeTDS};DRIVER={/tmp/x.so"
                                                    << "CatalogueDriver" << end;
    // Each value FreeTDS's files hold stays on its line, which its reader takes in pieces of
    // 255 bytes (freetds.conf: "\thost = " and the line break around the server) and 999
    // bytes (odbc.ini: "Driver = ", "Database = ").
    const QString tooLong = QStringLiteral("太长");
    const QString readOtherwise = QStringLiteral("另有含义");
    const QString dumpFile = QStringLiteral("DumpFile=/tmp/capcalc-dump");
    QTest::newRow("FreeTDS: server name that just fits its line")
        << freeTds << "CatalogueServer" << QString(246, u'h') << ""
        << "";
    QTest::newRow("FreeTDS: server name one byte longer than its line")
        << freeTds << "CatalogueServer" << QString(247, u'h') << "CatalogueServer" << tooLong;
    QTest::newRow("FreeTDS: server name ending at a comment sign")
        << freeTds << "CatalogueServer"
        << "db#x"
        << "CatalogueServer" << readOtherwise;
    QTest::newRow("FreeTDS: driver padded to its line's end, then a dump file")
        << freeTds << "CatalogueDriver"
        << "FreeTDS" + QString(983, u' ') + dumpFile << "CatalogueDriver" << tooLong;
    QTest::newRow("FreeTDS: driver path that just fits its line")
        << freeTds << "CatalogueDriver"
        << "/opt/freetds/" + QString(976, u'd') << ""
        << "";
    QTest::newRow("FreeTDS: driver path one byte longer than its line")
        << freeTds << "CatalogueDriver"
        << "/opt/freetds/" + QString(977, u'd') << "CatalogueDriver" << tooLong;
    QTest::newRow("FreeTDS: database of 988 characters, then a dump file")
        << freeTds << "CatalogueDatabase" << QString(988, u'd') + dumpFile << "CatalogueDatabase"
        << tooLong;
    QTest::newRow("FreeTDS: database that its line would trim")
        << freeTds << "CatalogueDatabase"
        << "filedown "
        << "CatalogueDatabase" << readOtherwise;
    QTest::newRow("FreeTDS: line break in the database") << freeTds << "CatalogueDatabase"
                                                         << "filedown\nDumpFile=/tmp/x"
                                                         << "CatalogueDatabase" << readOtherwise;
    QTest::newRow("Microsoft's driver: a long server name goes into no file")
        << microsoft << "CatalogueServer" << QString(247, u'h') << ""
        << "";
}

void TestCarriableValues::firstUncarriableValue() {
    QFETCH(QString, driver);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, setting);
    QFETCH(QString, words);

    // The driver column decides which rules apply, and the branches below then change at most one
    // value.
    CatalogueSettings settings = Settings(driver);
    QString password = QStringLiteral("pw");
    if (key == QLatin1String("CatalogueServer")) {
        settings.server = value;
    } else if (key == QLatin1String("CatalogueDatabase")) {
        settings.database = value;
    } else if (key == QLatin1String("CatalogueUser")) {
        settings.user = value;
    } else if (key == QLatin1String("CataloguePassword")) {
        password = value;
    } else if (key == QLatin1String("CatalogueDriver")) {
        settings.driver = value;
    }

    const std::optional<SettingProblem> found = FirstUncarriableValue(settings, password);
    QCOMPARE(found ? found->setting : QString(), setting);
    // Rows whose value is carried end here; what follows looks at the reason.
    if (!found) {
        return;
    }
    QVERIFY2(found->reason.contains(words), qPrintable(found->reason));
    // Needs a value that is not empty, since any text contains the empty one; the rows that expect
    // a problem all have one.
    QVERIFY2(!found->reason.contains(value), qPrintable(found->reason));
    // The value is there but cannot be carried, which is not the same finding as a setting that
    // was left out.
    QVERIFY(!found->missing);
    // The lookup refuses a setting before it reads the password.
    const std::optional<SettingProblem> first = FirstSettingProblem(settings);
    // FirstSettingProblem() is given no password, so it must find nothing in the password rows and
    // name the same setting in the others.
    QCOMPARE(first ? first->setting : QString(),
             setting == kPasswordSettingWords ? QString() : setting);
}

// BracketingTranslator puts each translated text in angle brackets, so nesting shows how the
// message is built. In the password row the words for the password and the reason are each
// translated and stand inside the translated frame; in the other row the key CatalogueServer
// stands bare within it.
void TestCarriableValues::messageInTheLanguageShown_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("start"); // how the message begins

    QTest::newRow("the password is named by its translated words")
        << "CataloguePassword"
        << "<<电容数据库的登录密码><含有会被 ODBC";
    QTest::newRow("a setting is named by its key")
        << "CatalogueServer"
        << "<设置文件 /cfg/capcalc.ini 中的 CatalogueServer 无效：<含有“}”";
}

// The password is told from a setting by words that stay the same whatever the language;
// the words shown, the reason and the frame follow the translator installed when the
// message is made.
void TestCarriableValues::messageInTheLanguageShown() {
    QFETCH(QString, key);
    QFETCH(QString, start);

    CatalogueSettings settings = Settings(QStringLiteral("FreeTDS"));
    // The message names this file; nothing here reads it.
    settings.settingsFile = QStringLiteral("/cfg/capcalc.ini");
    const QString hostile = QStringLiteral("x};DRIVER={/tmp/lib.so");
    QString password = QStringLiteral("pw");
    if (key == QLatin1String("CataloguePassword")) {
        // FreeTDS carries any password; Microsoft's driver gets it in its string.
        settings.driver = QStringLiteral("ODBC Driver 18 for SQL Server");
        password = QStringLiteral("xŽDRIVER={/tmp/lib.so");
    } else {
        settings.server = hostile;
    }
    // Answers only for the context "Catalogue". A text looked up under another context would come
    // back without brackets and be caught below.
    BracketingTranslator translator("Catalogue");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Both calls must run while the translator is installed: the reason is worded in the first,
    // the frame around it in the second.
    const std::optional<SettingProblem> found = FirstUncarriableValue(settings, password);
    const QString message =
        FailureMessage(LookupFailure::UncarriableValue, FailureContextOf(settings, found));
    // Removed before the checks, since a failing one returns from the function at once.
    QCoreApplication::removeTranslator(&translator);

    QVERIFY(found);
    QCOMPARE(found->setting,
             key == QLatin1String("CataloguePassword") ? kPasswordSettingWords : key);
    QVERIFY2(message.startsWith(start), qPrintable(message));
    // Each translated text is in brackets, so Chinese left after removing them was put in without
    // going through the translator.
    QVERIFY2(!HasChinese(OutsideBrackets(message)), qPrintable(message));
    // Covers both rows at once: whichever of the two texts was refused, the finished message must
    // not show it, in the frame or in the reason.
    QVERIFY2(!message.contains(hostile) && !message.contains(password), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestCarriableValues)
#include "carriable_values_test.moc"
